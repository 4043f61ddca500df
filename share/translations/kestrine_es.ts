<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Acerca de Kestrine</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>Versión: 1.1   Compilación 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>Correo: support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>Abre la página web del programa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmConvert</name>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v %</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Transcurrido: </translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>Restante: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>Convierte archivos de vídeo y audio con FFmpeg</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Actualizaciones…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1. Pulse «Formato:» para elegir un formato de salida.</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2. Pulse «Convertir…» para elegir archivos y empezar la conversión.</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>«Ctrl + P» abre la lista de perfiles</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta destino:</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>Elegir la carpeta de los archivos de salida</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>La del archivo de origen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>Pulse para abrir el menú</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>Pulse para abrir el menú (Ctrl + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Convertir…</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>Elegir uno o varios archivos de vídeo y empezar la conversión</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>Archivos…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Abrir la carpeta de destino</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Abrir el menú de perfiles</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine con FFmpeg</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>Conversión manual</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>Escriba la línea de órdenes y la extensión del archivo de salida:</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>El programa usará lo siguiente (solo lectura):</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = archivo de origen (%1 es el archivo elegido)</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = tamaño de imagen (ancho x alto)</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = fotogramas por segundo (fps)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = tasa de bits de vídeo (b/s)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = frecuencia de muestreo de audio (Hz)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = tasa de bits de audio (b/s)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = canales de audio (1 mono, 2 estéreo)</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = archivo de salida (.xxx es el formato de destino)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>Línea de órdenes (sin -i ni salida):</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>Extensión (sin «.»)</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>Usar otro FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>Ruta de FFmpeg</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>No usar</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>La salida sería el propio archivo de origen; FFmpeg lo destruiría.</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>Se conservó el archivo de salida existente (no se sobrescribió).</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>El archivo de salida está en uso.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>No convertido: no se pudo iniciar FFmpeg.</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>No es un archivo multimedia que FFmpeg pueda leer, o está dañado.</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>FFmpeg no puede decodificar el contenido del archivo: no conoce su códec.</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>El archivo no tiene ninguna pista que este perfil pueda convertir.</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>El archivo no tiene sonido.</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>El archivo no tiene imagen.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>A este FFmpeg le falta un codificador que pide el perfil.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>Este FFmpeg no tiene el codificador «%1».</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>Este FFmpeg no tiene el codificador «%1» ni otro codificador %2 que lo sustituya.</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>Demasiadas partes del origen no se pudieron decodificar (estado de salida 69 de FFmpeg). Se conservó lo que FFmpeg convirtió; puede tener huecos.</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>El origen parece cortado o dañado: FFmpeg leyó cerca del %1 % de su duración. Se conservó lo que FFmpeg convirtió; falta el resto.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>No se puede escribir en la carpeta de salida.</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>La carpeta de salida no existe.</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>No se puede crear el archivo de salida.</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>Durante la conversión apareció un archivo con el nombre de la salida; se conservó.</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>No se pudo dar su nombre a la salida terminada.</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>Falló la lectura de la salida de FFmpeg.</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>FFmpeg fue detenido por %1.</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>La salida llegó al tamaño máximo de archivo (como con el disco lleno).</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>FFmpeg terminó sin convertir nada.</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>FFmpeg terminó con el estado de salida %1.</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>FFmpeg no pudo decodificar algunas partes del origen (estado de salida 69), pero la salida tiene toda la duración del origen.</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>El archivo contiene menos de lo que indica su cabecera (%1 de %2); se convirtió todo lo que contiene.</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>FFmpeg informó de daños en el origen; lo que pudo decodificar se convirtió hasta el final.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>A este FFmpeg le falta el filtro zscale o tonemap: la imagen HDR se pasó a SDR con una curva más simple y los colores pueden no ser exactos.</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg: %1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>Error al crear la tubería STDIN: </translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>Error al crear la tubería STDOUT: </translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>Error al crear la tubería STDERR: </translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>Convertido, con notas en los detalles: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n archivo convertido</numerusform>
            <numerusform>%n archivos convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n con error</numerusform>
            <numerusform>%1, %n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1: falló la conversión.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%n archivo de un lote interrumpido el %1 no se convirtió. ¿Convertirlo ahora?</numerusform>
            <numerusform>%n archivos de un lote interrumpido el %1 no se convirtieron. ¿Convertirlos ahora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%n archivo de un lote interrumpido el %1 no se convirtió; «kestrine-cli --resume» lo convierte.</numerusform>
            <numerusform>%n archivos de un lote interrumpido el %1 no se convirtieron; «kestrine-cli --resume» los convierte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo registrar el lote (%1); tras un fallo no se podrá reanudar.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>Convirtiendo archivos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>Se omitió %n archivo que no es de vídeo ni de audio.</numerusform>
            <numerusform>Se omitieron %n archivos que no son de vídeo ni de audio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>No se encontró ningún archivo de vídeo ni de audio.</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>Buscando archivos: %n encontrado</numerusform>
            <numerusform>Buscando archivos: %n encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>Un lote interrumpido el %1 mientras aún buscaba los archivos de sus carpetas no los convirtió todos. ¿Convertir el resto ahora?</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>un lote interrumpido el %1 mientras aún buscaba los archivos de sus carpetas no los convirtió todos; «kestrine-cli --resume» convierte el resto.</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>Formatos de audio generales</translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation>AC3 - Dolby Digital AC-3</translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation>M4A - Audio MPEG-4</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation>MP3 - Audio MPEG Layer-3</translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation>OGG - Audio Ogg Vorbis</translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation>WAV - Audio Waveform</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation>WMA - Windows Media Audio</translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation>Formatos de vídeo generales</translation>
    </message>
    <message>
        <source>AVI (*.avi)</source>
        <translation>AVI (*.avi)</translation>
    </message>
    <message>
        <source>FLV (*.flv)</source>
        <translation>FLV (*.flv)</translation>
    </message>
    <message>
        <source>H.264 (*.mp4)</source>
        <translation>H.264 (*.mp4)</translation>
    </message>
    <message>
        <source>MOV (*.mov)</source>
        <translation>MOV (*.mov)</translation>
    </message>
    <message>
        <source>MPEG-1 (*.mpg)</source>
        <translation>MPEG-1 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 (*.mpg)</source>
        <translation>MPEG-2 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 (*.mp4)</source>
        <translation>MPEG-4 (*.mp4)</translation>
    </message>
    <message>
        <source>WMV (*.wmv)</source>
        <translation>WMV (*.wmv)</translation>
    </message>
    <message>
        <source>3GP Video</source>
        <translation>Vídeo 3GP</translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation>3GP - Móvil, calidad alta (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Móvil, calidad estándar (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Móvil, calidad equilibrada (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - Móvil, calidad económica (H263, 10 fps, 128x96; AAC)</translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation>Apple iPad</translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation>iPad - Vídeo MPEG-4 (24 fps, 640x480, 1.8MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation>iPad - Vídeo H.264 para salida de TV 480p (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - Vídeo H.264 para salida de TV 576p (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - Vídeo H.264 para salida de TV 720p (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - Calidad alta (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - Calidad estándar (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - Calidad económica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - Calidad máxima (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - Calidad alta (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - Calidad estándar (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - Calidad económica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - Calidad alta (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - Calidad estándar (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - Calidad económica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - Calidad alta (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - Calidad estándar (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - Calidad económica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Calidad alta (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Calidad estándar (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - Calidad económica (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - Calidad alta (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - Calidad estándar (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - Calidad económica (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation>AVI - XviD pantalla completa (30 fps, 640x480, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation>AVI - XviD panorámico (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD panorámico anamórfico (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - AVI compatible con Microsoft (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - Calidad alta (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - Calidad estándar (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - Calidad económica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation>Creative Zen</translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation>Creative Zen pantalla completa</translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation>Creative Zen panorámico</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>DV sin procesar NTSC pantalla completa</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>DV sin procesar PAL pantalla completa</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation>NTSC DVD pantalla completa</translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation>NTSC DVD panorámico</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ pantalla completa</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ panorámico</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD rápido (baja calidad)</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD pantalla completa</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD panorámico</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ pantalla completa</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ panorámico</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD rápido (baja calidad)</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Vídeo Flash (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - Calidad normal (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - Calidad alta (480x360, 760 Kbit, estéreo)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - Alta definición (1280x720, 2 Mbit, estéreo)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Vídeo compatible con Android</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Vídeo compatible con Android, tasa de vídeo 480 kb/s</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>MP4 para teléfonos móviles</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>Alta resolución (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>Calidad alta (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>Calidad estándar (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>Calidad equilibrada (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>Calidad económica (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Nokia N810 mplayer 4:3</source>
        <translation>Nokia N810 mplayer 4:3</translation>
    </message>
    <message>
        <source>Nokia N810 mplayer 16:9</source>
        <translation>Nokia N810 mplayer 16:9</translation>
    </message>
    <message>
        <source>Nokia N810 mplayer CinemaScope 24:10</source>
        <translation>Nokia N810 mplayer CinemaScope 24:10</translation>
    </message>
    <message>
        <source>Nokia Nxx Video WideScreen</source>
        <translation>Nokia Nxx Video panorámico</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx Video pantalla completa</translation>
    </message>
    <message>
        <source>Palm</source>
        <translation>Palm</translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation>Palm pantalla completa</translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation>Palm panorámico</translation>
    </message>
    <message>
        <source>Quicktime (*.mov)</source>
        <translation>Quicktime (*.mov)</translation>
    </message>
    <message>
        <source>Quicktime MOV</source>
        <translation>QuickTime MOV</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (high quality)</source>
        <translation>QuickTime vídeo H.264 (calidad alta)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime vídeo H.264 (calidad muy alta)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime vídeo H.264 (calidad máxima)</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - Calidad normal (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - Calidad alta (480x360, 760 Kbit, estéreo)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - Alta definición (1280x720, 2 Mbit, estéreo)</translation>
    </message>
    <message>
        <source>Sony Bravia</source>
        <translation>Sony Bravia</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 640x480</source>
        <translation>Sony Bravia mpeg1 640x480</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 640x360</source>
        <translation>Sony Bravia mpeg1 640x360</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 320x240</source>
        <translation>Sony Bravia mpeg1 320x240</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 320x180</source>
        <translation>Sony Bravia mpeg1 320x180</translation>
    </message>
    <message>
        <source>Sony PS3</source>
        <translation>Sony PS3</translation>
    </message>
    <message>
        <source>PS3 - 720p Widescreen</source>
        <translation>PS3 - 720p panorámico</translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation>PS3 - 720p pantalla completa</translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation>Sony PSP</translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation>PSP - Calidad máxima (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - Calidad óptima (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - Calidad económica (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation>Sony Walkman</translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation>Walkman - Xvid para Walkman (4:3)</translation>
    </message>
    <message>
        <source>VCD</source>
        <translation>VCD</translation>
    </message>
    <message>
        <source>NTSC VCD (HQ)</source>
        <translation>NTSC VCD (HQ)</translation>
    </message>
    <message>
        <source>PAL VCD (HQ)</source>
        <translation>PAL VCD (HQ)</translation>
    </message>
    <message>
        <source>WMV</source>
        <translation>WMV</translation>
    </message>
    <message>
        <source>WMV2 Generic</source>
        <translation>WMV2 genérico</translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation>WMV para la web</translation>
    </message>
    <message>
        <source>Xbox 360</source>
        <translation>Xbox 360</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Power Point</source>
        <translation>PowerPoint</translation>
    </message>
</context>
<context>
    <name>kestrine::ConvertProcess</name>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Error al leer la tubería STDOUT: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Error al leer la tubería STDERR: </translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>se ignora la opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>se omite %1: se desconoce la carpeta actual</translation>
    </message>
    <message>
        <source>Usage: kestrine [FILE...]
Converts video and audio files with FFmpeg. The files named are converted with the saved
profile into the saved output folder, as if they had been picked after &quot;Convert...&quot;; a
folder gives the video and audio files under it, each output in the same place under the
output folder. Where Kestrine runs already on this display, it is handed them and comes
to the front.

  --help      show this help and end
  --version   show the version and end
  --          the words after it are files, also those that begin with &quot;-&quot;

Qt&apos;s options for the window system (-platform NAME, -display DISPLAY...) are taken too.
</source>
        <extracomment>The option names and &quot;Convert...&quot; are as the program has them; the lines stay within 80 columns.</extracomment>
        <translation>Uso: kestrine [ARCHIVO...]
Convierte archivos de vídeo y audio con FFmpeg. Los archivos indicados se
convierten con el perfil guardado en la carpeta de salida guardada, como si se
hubieran elegido tras «Convertir…»; una carpeta vale por los archivos de vídeo
y audio que hay en ella, cada salida en el mismo lugar bajo la carpeta de
salida. Si Kestrine ya se está ejecutando en esta pantalla, recibe los archivos
y pasa al primer plano.

  --help      mostrar esta ayuda y salir
  --version   mostrar la versión y salir
  --          las palabras que siguen son archivos, también las que empiezan
              por «-»

También se aceptan las opciones de Qt para el sistema de ventanas (-platform
NOMBRE, -display PANTALLA...).
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>No se puede escribir en </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>Lista de perfiles</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Archivos a la vez</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Abrir el menú de perfiles</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>Conversión manual</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>Pide los parámetros</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Página web</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>&amp;Usar otro FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>A&amp;cerca de…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>Archivos a la &amp;vez</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>&amp;Uno tras otro</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>&amp;2 a la vez</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>&amp;4 a la vez</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>&amp;Todos los núcleos</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>Al terminar el lote</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>No se pudo suspender el equipo.</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>No se pudo apagar el equipo.</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>Elegir uno o varios archivos de vídeo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>Convertir una &amp;carpeta…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>Elija una carpeta para convertir</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>Una orden completa solo se acepta de esta forma: ffmpeg -i %1 OPCIONES %1.EXTENSIÓN (las opciones entre el origen y la salida, la extensión sin punto). Si no, escriba solo las opciones.</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>La línea de órdenes lleva solo las opciones: se les añaden «-i %1» para el archivo de origen y «%1.» con la extensión para el de salida.</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>La extensión del archivo de salida no puede contener «%1» ni «/».</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>El equipo se apagará dentro de %n segundo.</numerusform>
            <numerusform>El equipo se apagará dentro de %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>El equipo se suspenderá dentro de %n segundo.</numerusform>
            <numerusform>El equipo se suspenderá dentro de %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>suspensión cancelada</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>apagado cancelado</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>no se pudo suspender el equipo: %1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>no se pudo apagar el equipo: %1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>no (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1 %  transcurrido %2  restante %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 en curso  %2 %  transcurrido %3  restante %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>con error</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>suspensión en %n s (Ctrl+C cancela)</numerusform>
            <numerusform>suspensión en %n s (Ctrl+C cancela)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>apagado en %n s (Ctrl+C cancela)</numerusform>
            <numerusform>apagado en %n s (Ctrl+C cancela)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>perfil desconocido «%1» (vea kestrine-cli --list-profiles)</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>ahí no hay ningún programa FFmpeg</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>no se encontró ffmpeg ni junto a kestrine-cli ni en el PATH (instálelo o indíquelo con --ffmpeg RUTA)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite admite ask, yes o no, no «%1»</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs admite un número de 1 en adelante o auto, no «%1»</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done admite nothing, suspend o poweroff, no «%1»</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay admite segundos enteros de 0 a 3600, no «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>falta --profile</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>indique --output-dir CARPETA o --same-as-input</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>no hay archivos que convertir</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>interrumpido; «kestrine-cli --resume» convierte los archivos que quedan.</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>no hay ningún lote interrumpido que reanudar.</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume usa el perfil, la carpeta, el FFmpeg, los trabajos y los archivos del propio lote interrumpido</translation>
    </message>
    <message>
        <source>Usage: kestrine-cli --profile TEXT (--output-dir DIR | --same-as-input)
                   [--ffmpeg PATH] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay SECONDS] FILE...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay SECONDS]
       kestrine-cli --print-command --profile TEXT (--output-dir DIR |
                   --same-as-input) [--ffmpeg PATH] FILE...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile TEXT    a profile caption (see --list-profiles) or a manual profile
                    text such as &quot;ffmpeg -i %1 -vn -ab 128k %1.mp3&quot;
  --output-dir DIR  write the outputs into DIR
  --same-as-input   write each output beside its input
  --ffmpeg PATH     the FFmpeg program to run (default: &quot;ffmpeg&quot; beside
                    kestrine-cli, else on PATH)
  --overwrite ...   an existing output: ask on the terminal (default), or
                    answer yes or no for every file
  --jobs N|auto     convert up to N files at once (auto: one for each core
                    this process may use); default 1, one after another
  --notices         print every notice: &quot;progress PERCENT ELAPSED ESTIMATED&quot;
                    or &quot;done STATUS some|none&quot;; with --jobs above 1 each line
                    ends with a blank and the input it concerns
  --no-inhibit      let the computer sleep or idle while converting (by default
                    it is kept awake through logind until the batch ends)
  --when-done ...   after a batch that ended by itself: suspend or power off the
                    computer through logind, after a countdown on standard error
                    that Ctrl+C cancels (default: nothing)
  --when-done-delay SECONDS
                    the countdown&apos;s length, 0 to 3600 (default 60)
  --print-command   print, for each file, the FFmpeg command that would be
                    launched for a new output, quoted for a POSIX shell, one file
                    a line; nothing is run and nothing is asked
  --resume          convert the files that an interrupted batch of kestrine-cli
                    (ended by a crash, a power cut, SIGKILL, SIGTERM or SIGHUP)
                    did not convert, with that batch&apos;s own profile, folder,
                    FFmpeg and jobs
  --list-profiles   print the built-in profiles, one a line:
                    category, caption, arguments and extension, separated by TABs

The files are converted one after another (or up to N at once, started in
their order); the names of those that failed are printed at the end, in the
order given. A FOLDER gives the video and audio files under it, in the order
of a file manager; each output goes to the same place under DIR/FOLDER (or
beside its input), and the files left out are counted on standard error.
Exit status: 0 all converted, 1 some failed, 2 a usage or set-up error, 130
stopped by Ctrl+C, 143 or 129 interrupted by SIGTERM or SIGHUP (the batch is
kept for --resume). A batch stopped by Ctrl+C or that ended by itself is not
kept.
</source>
        <extracomment>The option names, their values in capitals and the words in quotes are typed as they stand; the lines stay within 80 columns.</extracomment>
        <translation>Uso: kestrine-cli --profile TEXTO (--output-dir CARPETA | --same-as-input)
                   [--ffmpeg RUTA] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay SEGUNDOS] ARCHIVO...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay SEGUNDOS]
       kestrine-cli --print-command --profile TEXTO (--output-dir CARPETA |
                   --same-as-input) [--ffmpeg RUTA] ARCHIVO...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile TEXTO   un nombre de perfil (vea --list-profiles) o un perfil
                    manual como «ffmpeg -i %1 -vn -ab 128k %1.mp3»
  --output-dir CARPETA  escribir las salidas en CARPETA
  --same-as-input   escribir cada salida junto a su origen
  --ffmpeg RUTA     el programa FFmpeg que ejecutar (predeterminado: «ffmpeg»
                    junto a kestrine-cli, si no, en el PATH)
  --overwrite ...   si la salida ya existe: preguntar en el terminal
                    (predeterminado) o responder yes o no para cada archivo
  --jobs N|auto     convertir hasta N archivos a la vez (auto: uno por cada
                    núcleo que pueda usar este proceso); predeterminado 1, uno
                    tras otro
  --notices         mostrar cada aviso: «progress PERCENT ELAPSED ESTIMATED» o
                    «done STATUS some|none»; con --jobs mayor que 1 cada línea
                    termina con un espacio y el origen al que se refiere
  --no-inhibit      dejar que el equipo se suspenda mientras convierte (por
                    defecto logind lo mantiene despierto hasta el final del
                    lote)
  --when-done ...   tras un lote que terminó solo: suspender o apagar el equipo
                    mediante logind, tras una cuenta atrás en la salida de
                    error que Ctrl+C cancela (predeterminado: nada)
  --when-done-delay SEGUNDOS
                    la duración de la cuenta atrás, de 0 a 3600 (predeterminado
                    60)
  --print-command   mostrar, para cada archivo, la orden de FFmpeg que se
                    lanzaría para una salida nueva, entrecomillada para un
                    shell POSIX, un archivo por línea; no se ejecuta ni se
                    pregunta nada
  --resume          convertir los archivos que un lote interrumpido de
                    kestrine-cli (terminado por un fallo, un corte de luz,
                    SIGKILL, SIGTERM o SIGHUP) no convirtió, con el perfil, la
                    carpeta, el FFmpeg y los archivos a la vez de ese lote
  --list-profiles   mostrar los perfiles incorporados, uno por línea:
                    categoría, nombre, argumentos y extensión, separados por
                    tabuladores

Los archivos se convierten uno tras otro (o hasta N a la vez, iniciados en su
orden); los nombres de los que fallaron se muestran al final, en el orden dado.
Una CARPETA vale por los archivos de vídeo y audio que hay en ella, en el orden
de un gestor de archivos; cada salida va al mismo lugar dentro de una carpeta
del mismo nombre en la carpeta de salida (o junto a su origen), y los archivos
omitidos se cuentan en la salida de error. Estado de salida: 0 todo convertido,
1 algunos fallaron, 2 error de uso o de configuración, 130 detenido con Ctrl+C,
143 o 129 interrumpido por SIGTERM o SIGHUP (el lote se guarda para --resume).
Un lote detenido con Ctrl+C o que terminó solo no se guarda.
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine con FFmpeg</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>Elija la carpeta de salida</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> la carpeta de salida no existe.</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>Este archivo de FFmpeg no existe.</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>¿Crear la carpeta?</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>¡Error al iniciar la conversión!</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> puede estar en uso; ¡la conversión falló!</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>¡Elija el formato de salida!</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>¡Revise los parámetros escritos!</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>falló la conversión.</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>El bus del sistema no responde.</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>el programa que lo abre fue detenido por la señal %1</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>no hay ningún programa configurado para abrirlo</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>falló el programa que lo abre</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>el programa que lo abre terminó con el estado %1</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 es un enlace</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 pertenece al usuario %2, no al usuario %3</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>%1 tiene el modo %2, no 0700</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>se ejecuta sin comprobar si ya hay otra instancia: %1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1; el canal está en %2</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 lo tiene otro usuario; se toma</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>no se pudieron pasar todos los archivos a la instancia en ejecución</translation>
    </message>
</context>
</TS>
