<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>À propos de Kestrine</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>Version : 1.1   Build 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>Courriel : support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>Ouvre la page d’accueil du logiciel</translation>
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
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v %</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Écoulé : </translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>Restant : </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>Convertir des vidéos et des sons avec FFmpeg</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Mises à jour…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1. Cliquez sur « Format : » pour choisir un format de sortie.</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2. Cliquez sur « Convertir… » pour choisir des fichiers et lancer la conversion.</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>« Ctrl + P » affiche la liste des profils</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>Choisir le dossier des fichiers de sortie</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>Dossier du fichier source</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>Cliquer pour afficher le menu</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>Cliquer pour afficher le menu (Ctrl + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Convertir…</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>Choisir un ou plusieurs fichiers vidéo et lancer la conversion</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>Fichiers…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>Quitter le logiciel</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Afficher le menu des profils</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine avec FFmpeg</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>Conversion manuelle</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>Saisissez la ligne de commande et l’extension du fichier de sortie :</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>Le logiciel utilisera la commande suivante (lecture seule) :</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = fichier source (%1 est le fichier choisi)</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = taille de l’image (largeur x hauteur)</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = fréquence d’images (i/s)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = débit vidéo (bit/s)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = fréquence d’échantillonnage audio (Hz)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = débit audio (bit/s)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = canaux audio (1 mono, 2 stéréo)</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = fichier de sortie (.xxx : le format visé)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>Ligne de commande (sans -i ni sortie) :</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>Extension (sans « . »)</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>Utiliser un autre FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>Chemin de FFmpeg</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>La sortie serait le fichier source lui-même ; FFmpeg le détruirait.</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>Le fichier de sortie existant a été conservé (non écrasé).</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>Le fichier de sortie est en cours d’utilisation.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>Non converti : FFmpeg n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>Ce n’est pas un fichier multimédia lisible par FFmpeg, ou il est endommagé.</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>FFmpeg ne sait pas décoder le contenu du fichier : il ne connaît pas son codec.</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>Le fichier ne contient aucun flux que ce profil peut convertir.</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>Le fichier n’a pas de son.</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>Le fichier n’a pas d’image.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>Il manque à ce FFmpeg un encodeur demandé par le profil.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>Ce FFmpeg n’a pas d’encodeur « %1 ».</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>Ce FFmpeg n’a pas d’encodeur « %1 », ni d’autre encodeur %2 pour le remplacer.</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>Trop de parties de la source n’ont pas pu être décodées (code de sortie 69 de FFmpeg). Ce que FFmpeg a converti a été conservé ; il peut y avoir des trous.</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>La source semble tronquée ou endommagée : FFmpeg en a lu environ %1 % de la durée. Ce que FFmpeg a converti a été conservé ; le reste manque.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>Impossible d’écrire dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Le dossier de sortie n’existe pas.</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>Impossible de créer le fichier de sortie.</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>Un fichier portant le nom de la sortie est apparu pendant la conversion ; il a été conservé.</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>Impossible de donner son nom à la sortie terminée.</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>La lecture de la sortie de FFmpeg a échoué.</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>FFmpeg a été arrêté par %1.</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>La sortie a atteint la taille maximale de fichier (comme sur un disque plein).</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>FFmpeg s’est arrêté sans rien convertir.</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>FFmpeg s’est arrêté avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>FFmpeg n’a pas pu décoder certaines parties de la source (code de sortie 69), mais la sortie a toute la durée de la source.</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>Le fichier contient moins que ce qu’annonce son en-tête (%1 sur %2) ; tout ce qu’il contient a été converti.</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>FFmpeg a signalé des dommages dans la source ; ce qu’il a pu décoder a été converti, jusqu’à la fin.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>Il manque à ce FFmpeg le filtre zscale ou tonemap : l’image HDR a été convertie en SDR par une courbe plus simple, les couleurs peuvent être faussées.</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg : %1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>Erreur à la création du tube STDIN : </translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>Erreur à la création du tube STDOUT : </translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>Erreur à la création du tube STDERR : </translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>Converti, avec des remarques dans les détails : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n fichier converti</numerusform>
            <numerusform>%n fichiers convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n en échec</numerusform>
            <numerusform>%1, %n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1 : échec de la conversion.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%n fichier d’un lot interrompu le %1 n’a pas été converti. Le convertir maintenant ?</numerusform>
            <numerusform>%n fichiers d’un lot interrompu le %1 n’ont pas été convertis. Les convertir maintenant ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%n fichier d’un lot interrompu le %1 n’a pas été converti ; « kestrine-cli --resume » le convertit.</numerusform>
            <numerusform>%n fichiers d’un lot interrompu le %1 n’ont pas été convertis ; « kestrine-cli --resume » les convertit.</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le lot n’a pas pu être enregistré (%1) ; après un plantage, il ne pourra pas être repris.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>Conversion de fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>%n fichier qui n’est ni vidéo ni audio a été ignoré.</numerusform>
            <numerusform>%n fichiers qui ne sont ni vidéo ni audio ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le dossier %1 n’a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>Aucun fichier vidéo ou audio n’a été trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>Recherche des fichiers : %n trouvé</numerusform>
            <numerusform>Recherche des fichiers : %n trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>Un lot interrompu le %1 alors qu’il cherchait encore les fichiers de ses dossiers ne les a pas tous convertis. Convertir le reste maintenant ?</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>un lot interrompu le %1 alors qu’il cherchait encore les fichiers de ses dossiers ne les a pas tous convertis ; « kestrine-cli --resume » convertit le reste.</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>Formats audio courants</translation>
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
        <translation>Formats vidéo courants</translation>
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
        <translation>Vidéo 3GP</translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation>3GP - Mobile haute qualité (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Mobile qualité standard (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Mobile qualité équilibrée (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - Mobile qualité économique (H263, 10 fps, 128x96; AAC)</translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation>Apple iPad</translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation>iPad - Vidéo MPEG-4 (24 fps, 640x480, 1.8MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation>iPad - Vidéo H.264 pour sortie TV 480p (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - Vidéo H.264 pour sortie TV 576p (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - Vidéo H.264 pour sortie TV 720p (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - Haute qualité (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - Qualité standard (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - Qualité économique (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - Qualité maximale (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - Haute qualité (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - Qualité standard (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - Qualité économique (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - Haute qualité (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - Qualité standard (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - Qualité économique (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - Haute qualité (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - Qualité standard (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - Qualité économique (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Haute qualité (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Qualité standard (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - Qualité économique (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - Haute qualité (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - Qualité standard (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - Qualité économique (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation>AVI - XviD plein écran (30 fps, 640x480, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation>AVI - XviD écran large (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD écran large anamorphosé (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - AVI compatible Microsoft (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - Haute qualité (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - Qualité standard (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - Qualité économique (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation>Creative Zen</translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation>Creative Zen plein écran</translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation>Creative Zen écran large</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>DV brut NTSC plein écran</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>DV brut PAL plein écran</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation>NTSC DVD plein écran</translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation>NTSC DVD écran large</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ plein écran</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ écran large</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD rapide (basse qualité)</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD plein écran</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD écran large</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ plein écran</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ écran large</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD rapide (basse qualité)</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Vidéo Flash (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - Qualité normale (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - Haute qualité (480x360, 760 Kbit, stéréo)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - Haute définition (1280x720, 2 Mbit, stéréo)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Vidéo compatible Android</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Vidéo compatible Android, débit vidéo 480 kb/s</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>MP4 pour téléphones mobiles</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>Haute résolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>Haute qualité (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>Qualité standard (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>Qualité équilibrée (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>Qualité économique (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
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
        <translation>Nokia Nxx Video écran large</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx Video plein écran</translation>
    </message>
    <message>
        <source>Palm</source>
        <translation>Palm</translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation>Palm plein écran</translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation>Palm écran large</translation>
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
        <translation>QuickTime vidéo H.264 (haute qualité)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime vidéo H.264 (très haute qualité)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime vidéo H.264 (qualité maximale)</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - Qualité normale (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - Haute qualité (480x360, 760 Kbit, stéréo)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - Haute définition (1280x720, 2 Mbit, stéréo)</translation>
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
        <translation>PS3 - 720p écran large</translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation>PS3 - 720p plein écran</translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation>Sony PSP</translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation>PSP - Qualité maximale (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - Qualité optimale (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - Qualité économique (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation>Sony Walkman</translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation>Walkman - Xvid pour Walkman (4:3)</translation>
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
        <translation>WMV2 générique</translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation>WMV pour le Web</translation>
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
        <translation>Erreur de lecture du tube STDOUT : </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Erreur de lecture du tube STDERR : </translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Impossible d’ouvrir %1 : %2.</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>l’option inconnue %1 est ignorée</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>%1 est ignoré : le dossier courant est inconnu</translation>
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
        <translation>Usage : kestrine [FICHIER...]
Convertit des fichiers vidéo et audio avec FFmpeg. Les fichiers indiqués sont
convertis avec le profil enregistré dans le dossier de sortie enregistré, comme
s’ils avaient été choisis après « Convertir… » ; un dossier vaut pour les
fichiers vidéo et audio qu’il contient, chaque sortie au même endroit sous le
dossier de sortie. Si Kestrine tourne déjà sur cet écran, il les reçoit et
passe au premier plan.

  --help      afficher cette aide et quitter
  --version   afficher la version et quitter
  --          les mots qui suivent sont des fichiers, même ceux qui commencent
              par « - »

Les options de Qt pour le système de fenêtres (-platform NOM, -display
ÉCRAN...) sont aussi acceptées.
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>Impossible d’écrire dans </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Fichiers en parallèle</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Afficher le menu des profils</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>Conversion manuelle</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>Demande la saisie des paramètres</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Site web</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>&amp;Utiliser un autre FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Faire un don</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>Fichiers en &amp;parallèle</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>&amp;Un à la fois</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>&amp;2 à la fois</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>&amp;4 à la fois</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>&amp;Tous les cœurs</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>À la fin du lot</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>L’ordinateur n’a pas pu être mis en veille.</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>L’ordinateur n’a pas pu être éteint.</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>Choisir un ou plusieurs fichiers vidéo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>Convertir un &amp;dossier…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>Choisir un dossier à convertir</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>Une commande complète n’est acceptée que sous cette forme : ffmpeg -i %1 OPTIONS %1.EXTENSION (les options entre la source et la sortie, l’extension sans son point). Sinon, saisissez seulement les options.</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>La ligne de commande ne prend que les options : « -i %1 » pour le fichier source et « %1. » avec l’extension pour le fichier de sortie y sont ajoutés.</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>L’extension du fichier de sortie ne peut contenir ni « %1 » ni « / ».</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>L’ordinateur va s’éteindre dans %n seconde.</numerusform>
            <numerusform>L’ordinateur va s’éteindre dans %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>L’ordinateur va se mettre en veille dans %n seconde.</numerusform>
            <numerusform>L’ordinateur va se mettre en veille dans %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>mise en veille annulée</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>extinction annulée</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>l’ordinateur n’a pas pu être mis en veille : %1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>l’ordinateur n’a pas pu être éteint : %1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>non (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1 %  écoulé %2  restant %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 en cours  %2 %  écoulé %3  restant %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>converti</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>mise en veille dans %n s (Ctrl+C pour annuler)</numerusform>
            <numerusform>mise en veille dans %n s (Ctrl+C pour annuler)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>extinction dans %n s (Ctrl+C pour annuler)</numerusform>
            <numerusform>extinction dans %n s (Ctrl+C pour annuler)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>profil inconnu « %1 » (voir kestrine-cli --list-profiles)</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>aucun programme FFmpeg à cet endroit</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>ffmpeg est introuvable, ni à côté de kestrine-cli ni dans le PATH (installez-le ou indiquez-le avec --ffmpeg CHEMIN)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite accepte ask, yes ou no, pas « %1 »</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs accepte un nombre à partir de 1 ou auto, pas « %1 »</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done accepte nothing, suspend ou poweroff, pas « %1 »</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay accepte un nombre entier de secondes de 0 à 3600, pas « %1 »</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>--profile manque</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>indiquez soit --output-dir DOSSIER, soit --same-as-input</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>aucun fichier à convertir</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>interrompu ; « kestrine-cli --resume » convertit les fichiers restants.</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>aucun lot interrompu à reprendre.</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume reprend le profil, le dossier, le FFmpeg, les tâches et les fichiers du lot interrompu</translation>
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
        <translation>Usage : kestrine-cli --profile TEXTE (--output-dir DOSSIER | --same-as-input)
                   [--ffmpeg CHEMIN] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay SECONDES] FICHIER...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay SECONDES]
       kestrine-cli --print-command --profile TEXTE (--output-dir DOSSIER |
                   --same-as-input) [--ffmpeg CHEMIN] FICHIER...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile TEXTE   un nom de profil (voir --list-profiles) ou un profil manuel
                    tel que « ffmpeg -i %1 -vn -ab 128k %1.mp3 »
  --output-dir DOSSIER  écrire les sorties dans DOSSIER
  --same-as-input   écrire chaque sortie à côté de sa source
  --ffmpeg CHEMIN   le programme FFmpeg à lancer (par défaut : « ffmpeg » à
                    côté de kestrine-cli, sinon dans le PATH)
  --overwrite ...   si la sortie existe : demander dans le terminal (par
                    défaut), ou répondre yes ou no pour chaque fichier
  --jobs N|auto     convertir jusqu’à N fichiers à la fois (auto : un par cœur
                    utilisable par ce processus) ; par défaut 1, l’un après
                    l’autre
  --notices         afficher chaque notification : « progress PERCENT ELAPSED
                    ESTIMATED » ou « done STATUS some|none » ; avec --jobs
                    au-delà de 1, chaque ligne finit par une espace et la
                    source concernée
  --no-inhibit      laisser l’ordinateur se mettre en veille pendant la
                    conversion (par défaut, logind le garde éveillé jusqu’à la
                    fin du lot)
  --when-done ...   après un lot terminé de lui-même : mettre en veille ou
                    éteindre l’ordinateur via logind, après un compte à rebours
                    sur la sortie d’erreur que Ctrl+C annule (par défaut :
                    rien)
  --when-done-delay SECONDES
                    la durée du compte à rebours, de 0 à 3600 (60 par défaut)
  --print-command   afficher, pour chaque fichier, la commande FFmpeg qui
                    serait lancée pour une nouvelle sortie, échappée pour un
                    shell POSIX, un fichier par ligne ; rien n’est lancé ni
                    demandé
  --resume          convertir les fichiers qu’un lot interrompu de kestrine-cli
                    (arrêté par un plantage, une coupure de courant, SIGKILL,
                    SIGTERM ou SIGHUP) n’a pas convertis, avec le profil, le
                    dossier, le FFmpeg et le nombre de fichiers simultanés de
                    ce lot
  --list-profiles   afficher les profils intégrés, un par ligne : catégorie,
                    nom, arguments et extension, séparés par des tabulations

Les fichiers sont convertis l’un après l’autre (ou jusqu’à N à la fois, lancés
dans leur ordre) ; les noms de ceux en échec sont affichés à la fin, dans
l’ordre donné. Un DOSSIER vaut pour les fichiers vidéo et audio qu’il contient,
dans l’ordre d’un gestionnaire de fichiers ; chaque sortie va au même endroit
dans un dossier du même nom sous le dossier de sortie (ou à côté de sa source),
et les fichiers ignorés sont comptés sur la sortie d’erreur. Code de sortie : 0
tout converti, 1 des échecs, 2 erreur d’usage ou de configuration, 130 arrêté
par Ctrl+C, 143 ou 129 interrompu par SIGTERM ou SIGHUP (le lot est conservé
pour --resume). Un lot arrêté par Ctrl+C ou terminé de lui-même n’est pas
conservé.
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine avec FFmpeg</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>Choisissez le dossier de sortie</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> existe déjà. L’écraser ?</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> le dossier de sortie n’existe pas.</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>Ce fichier FFmpeg n’existe pas.</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>Créer le dossier ?</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>Erreur au lancement de la conversion !</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> est peut-être utilisé, la conversion a échoué !</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>Choisissez le format de sortie !</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>Vérifiez les paramètres saisis !</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>conversion échouée.</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>Le bus système ne répond pas.</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>le programme qui l’ouvre a été arrêté par le signal %1</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>aucun programme n’est défini pour l’ouvrir</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>le programme qui l’ouvre a échoué</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>le programme qui l’ouvre s’est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 est un lien</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 appartient à l’utilisateur %2, pas à l’utilisateur %3</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>%1 a les droits %2, pas 0700</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>fonctionne sans vérifier qu’une seule instance tourne : %1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1 ; le canal est dans %2</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 est détenu par un autre utilisateur ; il est repris</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>impossible d’écouter sur %1 : %2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>impossible de transmettre tous les fichiers à l’instance en cours</translation>
    </message>
</context>
</TS>
