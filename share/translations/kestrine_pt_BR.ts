<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Sobre o Kestrine</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>Versão: 1.1   Compilação 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>E-mail: support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>Abre a página do programa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmConvert</name>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v%</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Decorrido: </translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>Restante: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>Converta arquivos de vídeo e áudio com o FFmpeg</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Atualizações…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1. Clique em &quot;Formato:&quot; para escolher um formato de saída.</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2. Clique em &quot;Converter…&quot; para escolher arquivos e iniciar a conversão.</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>&quot;Ctrl + P&quot; abre a lista de perfis</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>Escolher a pasta dos arquivos de saída</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>A mesma do arquivo de origem</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>Clique para abrir o menu</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>Clique para abrir o menu (Ctrl + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Converter…</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>Escolher um ou mais arquivos de vídeo e iniciar a conversão</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>Arquivos…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Abrir a pasta de destino</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Abrir o menu de perfis</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine com FFmpeg</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>Conversão manual</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>Digite a linha de comando e a extensão do arquivo de saída:</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>O programa usará o seguinte (somente leitura):</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = arquivo de origem (%1 é o arquivo escolhido)</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = tamanho da imagem (largura x altura)</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = taxa de quadros (fps)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = taxa de bits do vídeo (b/s)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = taxa de amostragem do áudio (Hz)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = taxa de bits do áudio (b/s)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = canais de áudio (1 mono, 2 estéreo)</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = arquivo de saída (.xxx é o formato de destino)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>Linha de comando (sem -i nem saída):</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>Extensão (sem &quot;.&quot;)</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>Usar outro FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>Caminho do FFmpeg</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>Não usar</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>A saída seria o próprio arquivo de origem; o FFmpeg o destruiria.</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>O arquivo de saída existente foi mantido (não sobrescrito).</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>O arquivo de saída está em uso.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>Não convertido: não foi possível iniciar o FFmpeg.</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>Não é um arquivo de mídia que o FFmpeg consiga ler, ou está danificado.</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>O FFmpeg não consegue decodificar o conteúdo do arquivo: não conhece o codec.</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>O arquivo não tem nenhuma faixa que este perfil possa converter.</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>O arquivo não tem som.</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>O arquivo não tem imagem.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>Falta a este FFmpeg um codificador que o perfil pede.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>Este FFmpeg não tem o codificador &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>Este FFmpeg não tem o codificador &quot;%1&quot; nem outro codificador %2 para usar no lugar.</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>Muitas partes da origem não puderam ser decodificadas (status de saída 69 do FFmpeg). O que o FFmpeg converteu foi mantido; pode haver falhas.</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>A origem parece cortada ou danificada: o FFmpeg leu cerca de %1% da duração. O que o FFmpeg converteu foi mantido; o resto está faltando.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>Não é possível gravar na pasta de saída.</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>A pasta de saída não existe.</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>Não é possível criar o arquivo de saída.</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>Durante a conversão apareceu um arquivo com o nome da saída; ele foi mantido.</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>Não foi possível dar o nome à saída concluída.</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>Falha ao ler a saída do FFmpeg.</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>O FFmpeg foi encerrado por %1.</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>A saída atingiu o limite de tamanho de arquivo (como num disco cheio).</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>O FFmpeg terminou sem converter nada.</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>O FFmpeg terminou com o status de saída %1.</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>O FFmpeg não conseguiu decodificar algumas partes da origem (status de saída 69), mas a saída tem a duração inteira da origem.</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>O arquivo contém menos do que o cabeçalho promete (%1 de %2); tudo o que ele contém foi convertido.</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>O FFmpeg relatou danos na origem; o que pôde decodificar foi convertido até o fim.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>Falta a este FFmpeg o filtro zscale ou tonemap: a imagem HDR foi convertida em SDR com uma curva mais simples, e as cores podem ficar diferentes.</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg: %1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>Erro ao criar o pipe STDIN: </translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>Erro ao criar o pipe STDOUT: </translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>Erro ao criar o pipe STDERR: </translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>Convertido, com observações nos detalhes: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n arquivo convertido</numerusform>
            <numerusform>%n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>sinal %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n com falha</numerusform>
            <numerusform>%1, %n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>Convertendo %n arquivo</numerusform>
            <numerusform>Convertendo %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1: falha na conversão.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%n arquivo de um lote interrompido em %1 não foi convertido. Convertê-lo agora?</numerusform>
            <numerusform>%n arquivos de um lote interrompido em %1 não foram convertidos. Convertê-los agora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%n arquivo de um lote interrompido em %1 não foi convertido; &quot;kestrine-cli --resume&quot; o converte.</numerusform>
            <numerusform>%n arquivos de um lote interrompido em %1 não foram convertidos; &quot;kestrine-cli --resume&quot; os converte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível registrar o lote (%1); depois de uma falha, ele não poderá ser retomado.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>Convertendo arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>%n arquivo que não é de vídeo nem de áudio foi deixado de fora.</numerusform>
            <numerusform>%n arquivos que não são de vídeo nem de áudio foram deixados de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível ler a pasta %1 (%2).</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>Nenhum arquivo de vídeo ou áudio foi encontrado.</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>Procurando arquivos: %n encontrado</numerusform>
            <numerusform>Procurando arquivos: %n encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>Um lote interrompido em %1 enquanto ainda procurava os arquivos das suas pastas não converteu todos. Converter o restante agora?</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>um lote interrompido em %1 enquanto ainda procurava os arquivos das suas pastas não converteu todos; &quot;kestrine-cli --resume&quot; converte o restante.</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>Formatos de áudio gerais</translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation>AC3 - Dolby Digital AC-3</translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation>M4A - Áudio MPEG-4</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation>MP3 - Áudio MPEG Layer-3</translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation>OGG - Áudio Ogg Vorbis</translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation>WAV - Áudio Waveform</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation>WMA - Windows Media Audio</translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation>Formatos de vídeo gerais</translation>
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
        <translation>3GP - Celular, qualidade alta (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Celular, qualidade padrão (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Celular, qualidade equilibrada (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - Celular, qualidade econômica (H263, 10 fps, 128x96; AAC)</translation>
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
        <translation>iPad - Vídeo H.264 para saída de TV 480p (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - Vídeo H.264 para saída de TV 576p (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - Vídeo H.264 para saída de TV 720p (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - Qualidade alta (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - Qualidade padrão (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - Qualidade econômica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - Qualidade máxima (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - Qualidade alta (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - Qualidade padrão (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - Qualidade econômica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - Qualidade alta (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - Qualidade padrão (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - Qualidade econômica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - Qualidade alta (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - Qualidade padrão (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - Qualidade econômica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Qualidade alta (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Qualidade padrão (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - Qualidade econômica (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - Qualidade alta (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - Qualidade padrão (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - Qualidade econômica (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation>AVI - XviD tela cheia (30 fps, 640x480, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation>AVI - XviD widescreen (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD widescreen anamórfico (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - AVI compatível com Microsoft (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - Qualidade alta (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - Qualidade padrão (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - Qualidade econômica (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation>Creative Zen</translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation>Creative Zen tela cheia</translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation>Creative Zen widescreen</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>DV bruto NTSC tela cheia</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>DV bruto PAL tela cheia</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation>NTSC DVD tela cheia</translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation>NTSC DVD widescreen</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ tela cheia</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ widescreen</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD rápido (baixa qualidade)</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD tela cheia</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD widescreen</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ tela cheia</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ widescreen</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD rápido (baixa qualidade)</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Vídeo Flash (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - Qualidade normal (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - Qualidade alta (480x360, 760 Kbit, estéreo)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - Alta definição (1280x720, 2 Mbit, estéreo)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Vídeo compatível com Android</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Vídeo compatível com Android, taxa de vídeo 480 kb/s</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>MP4 para celulares</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>Alta resolução (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>Qualidade alta (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>Qualidade padrão (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>Qualidade equilibrada (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>Qualidade econômica (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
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
        <translation>Nokia Nxx Video widescreen</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx Video tela cheia</translation>
    </message>
    <message>
        <source>Palm</source>
        <translation>Palm</translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation>Palm tela cheia</translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation>Palm widescreen</translation>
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
        <translation>QuickTime vídeo H.264 (qualidade alta)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime vídeo H.264 (qualidade muito alta)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime vídeo H.264 (qualidade máxima)</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - Qualidade normal (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - Qualidade alta (480x360, 760 Kbit, estéreo)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - Alta definição (1280x720, 2 Mbit, estéreo)</translation>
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
        <translation>PS3 - 720p widescreen</translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation>PS3 - 720p tela cheia</translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation>Sony PSP</translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation>PSP - Qualidade máxima (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - Qualidade ideal (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - Qualidade econômica (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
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
        <translation>WMV para a web</translation>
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
        <translation>Erro ao ler o pipe STDOUT: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Erro ao ler o pipe STDERR: </translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>a opção desconhecida %1 foi ignorada</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>%1 foi deixado de fora: a pasta atual é desconhecida</translation>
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
        <translation>Uso: kestrine [ARQUIVO...]
Converte arquivos de vídeo e áudio com o FFmpeg. Os arquivos informados são
convertidos com o perfil salvo na pasta de saída salva, como se tivessem sido
escolhidos depois de &quot;Converter…&quot;; uma pasta vale pelos arquivos de vídeo e
áudio dentro dela, cada saída no mesmo lugar sob a pasta de saída. Se o
Kestrine já estiver em execução nesta tela, ele recebe os arquivos e vem para a
frente.

  --help      mostrar esta ajuda e sair
  --version   mostrar a versão e sair
  --          as palavras seguintes são arquivos, também as que começam com &quot;-&quot;

As opções do Qt para o sistema de janelas (-platform NOME, -display TELA...)
também são aceitas.
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>Não é possível gravar em </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>Lista de perfis</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Arquivos ao mesmo tempo</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Abrir o menu de perfis</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>Conversão manual</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>Pede os parâmetros</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Página inicial</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>&amp;Usar outro FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>Arquivos ao &amp;mesmo tempo</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>&amp;Um de cada vez</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>&amp;2 ao mesmo tempo</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>&amp;4 ao mesmo tempo</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>&amp;Todos os núcleos</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>Ao terminar o lote</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>Não foi possível suspender o computador.</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>Não foi possível desligar o computador.</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>Escolher um ou mais arquivos de vídeo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>Converter uma &amp;pasta…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>Escolha uma pasta para converter</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>Um comando completo só é aceito nesta forma: ffmpeg -i %1 OPÇÕES %1.EXTENSÃO (as opções entre a origem e a saída, a extensão sem o ponto). Caso contrário, digite só as opções.</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>A linha de comando leva só as opções: &quot;-i %1&quot; para o arquivo de origem e &quot;%1.&quot; com a extensão para o arquivo de saída são acrescentados.</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>A extensão do arquivo de saída não pode conter &quot;%1&quot; nem &quot;/&quot;.</translation>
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
            <numerusform>O computador será desligado em %n segundo.</numerusform>
            <numerusform>O computador será desligado em %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>O computador será suspenso em %n segundo.</numerusform>
            <numerusform>O computador será suspenso em %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>suspensão cancelada</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>desligamento cancelado</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>não foi possível suspender o computador: %1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>não foi possível desligar o computador: %1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>não (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1%  decorrido %2  restante %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 em andamento  %2%  decorrido %3  restante %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>suspendendo em %n s (Ctrl+C cancela)</numerusform>
            <numerusform>suspendendo em %n s (Ctrl+C cancela)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>desligando em %n s (Ctrl+C cancela)</numerusform>
            <numerusform>desligando em %n s (Ctrl+C cancela)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>perfil desconhecido &quot;%1&quot; (veja kestrine-cli --list-profiles)</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>não há nenhum programa FFmpeg aí</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>o ffmpeg não foi encontrado nem ao lado do kestrine-cli nem no PATH (instale-o ou indique-o com --ffmpeg CAMINHO)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite aceita ask, yes ou no, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs aceita um número a partir de 1 ou auto, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done aceita nothing, suspend ou poweroff, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay aceita segundos inteiros de 0 a 3600, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>falta --profile</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>informe --output-dir PASTA ou --same-as-input</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>nenhum arquivo para converter</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>interrompido; &quot;kestrine-cli --resume&quot; converte os arquivos restantes.</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>nenhum lote interrompido para retomar.</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume usa o perfil, a pasta, o FFmpeg, os trabalhos e os arquivos do próprio lote interrompido</translation>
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
        <translation>Uso: kestrine-cli --profile TEXTO (--output-dir PASTA | --same-as-input)
                   [--ffmpeg CAMINHO] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay SEGUNDOS] ARQUIVO...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay SEGUNDOS]
       kestrine-cli --print-command --profile TEXTO (--output-dir PASTA |
                   --same-as-input) [--ffmpeg CAMINHO] ARQUIVO...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile TEXTO   um nome de perfil (veja --list-profiles) ou um perfil
                    manual como &quot;ffmpeg -i %1 -vn -ab 128k %1.mp3&quot;
  --output-dir PASTA  gravar as saídas em PASTA
  --same-as-input   gravar cada saída ao lado da sua origem
  --ffmpeg CAMINHO  o programa FFmpeg a executar (padrão: &quot;ffmpeg&quot; ao lado do
                    kestrine-cli, senão no PATH)
  --overwrite ...   saída já existente: perguntar no terminal (padrão) ou
                    responder yes ou no para cada arquivo
  --jobs N|auto     converter até N arquivos ao mesmo tempo (auto: um por
                    núcleo que este processo pode usar); padrão 1, um depois do
                    outro
  --notices         mostrar cada aviso: &quot;progress PERCENT ELAPSED ESTIMATED&quot; ou
                    &quot;done STATUS some|none&quot;; com --jobs acima de 1 cada linha
                    termina com um espaço e a origem a que se refere
  --no-inhibit      deixar o computador dormir durante a conversão (por padrão
                    o logind o mantém acordado até o fim do lote)
  --when-done ...   depois de um lote que terminou sozinho: suspender ou
                    desligar o computador pelo logind, após uma contagem
                    regressiva na saída de erro que Ctrl+C cancela (padrão:
                    nada)
  --when-done-delay SEGUNDOS
                    a duração da contagem regressiva, de 0 a 3600 (padrão 60)
  --print-command   mostrar, para cada arquivo, o comando do FFmpeg que seria
                    executado para uma saída nova, com aspas para um shell
                    POSIX, um arquivo por linha; nada é executado nem
                    perguntado
  --resume          converter os arquivos que um lote interrompido do
                    kestrine-cli (encerrado por uma falha, queda de energia,
                    SIGKILL, SIGTERM ou SIGHUP) não converteu, com o perfil, a
                    pasta, o FFmpeg e os arquivos simultâneos desse lote
  --list-profiles   mostrar os perfis embutidos, um por linha: categoria, nome,
                    argumentos e extensão, separados por tabulações

Os arquivos são convertidos um depois do outro (ou até N ao mesmo tempo,
iniciados na ordem); os nomes dos que falharam são mostrados no fim, na ordem
dada. Uma PASTA vale pelos arquivos de vídeo e áudio dentro dela, na ordem de
um gerenciador de arquivos; cada saída vai para o mesmo lugar dentro de uma
pasta de mesmo nome na pasta de saída (ou ao lado da sua origem), e os arquivos
deixados de fora são contados na saída de erro. Status de saída: 0 tudo
convertido, 1 alguns falharam, 2 erro de uso ou de configuração, 130 parado por
Ctrl+C, 143 ou 129 interrompido por SIGTERM ou SIGHUP (o lote é guardado para
--resume). Um lote parado por Ctrl+C ou que terminou sozinho não é guardado.
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine com FFmpeg</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>Escolha a pasta de saída</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> já existe. Sobrescrever?</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> a pasta de saída não existe.</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>Este arquivo do FFmpeg não existe.</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>Criar a pasta?</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>Erro ao iniciar a conversão!</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> pode estar em uso; a conversão falhou!</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>Escolha o formato de saída!</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>Verifique os parâmetros digitados!</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>falha na conversão.</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>O barramento do sistema não responde.</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>o programa que o abre foi encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>nenhum programa está configurado para abri-lo</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>ele não existe</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>o programa que o abre falhou</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>o programa que o abre terminou com o status %1</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 é um link</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 pertence ao usuário %2, não ao usuário %3</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>%1 tem o modo %2, não 0700</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>executando sem verificar se já há outra instância: %1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1; o canal está em %2</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 está com outro usuário; ele é assumido</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>não é possível escutar em %1: %2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>não foi possível passar todos os arquivos à instância em execução</translation>
    </message>
</context>
</TS>
