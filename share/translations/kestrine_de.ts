<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Über Kestrine</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>Version: 1.1   Build 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>E-Mail: support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>Öffnet die Homepage des Programms</translation>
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
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v %</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Verstrichen: </translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>Restzeit: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>Video- und Audiodateien mit FFmpeg umwandeln</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Updates suchen…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1. Auf „Ausgabeformat:“ klicken und ein Ausgabeformat wählen.</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2. Auf „Umwandeln“ klicken, Dateien wählen und die Umwandlung starten.</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>„Strg + P“ öffnet die Profilliste</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>Ordner für die Ausgabedateien wählen</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>Ordner der Eingabedatei</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>Klicken öffnet das Menü</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>Klicken öffnet das Menü (Strg + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>Eine oder mehrere Videodateien wählen und die Umwandlung starten</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>Dateien…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Profilmenü öffnen</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine mit FFmpeg</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>Manuelle Umwandlung</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>Bitte Befehlszeile und Endung der Ausgabedatei eingeben:</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>Das Programm führt Folgendes aus (schreibgeschützt):</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = Eingabedatei (%1 ist die gewählte Datei)</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = Bildgröße (Breite x Höhe)</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = Bildrate (fps)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = Videobitrate (bit/s)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = Audio-Abtastrate (Hz)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = Audiobitrate (bit/s)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = Audiokanäle (1 Mono, 2 Stereo)</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = Ausgabedatei (.xxx ist das Zielformat)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>Befehlszeile (ohne -i und Ausgabedatei):</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>Dateiendung (ohne „.“)</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>Anderes FFmpeg verwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>Pfad zu FFmpeg wählen</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>Nicht nutzen</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>Die Ausgabe wäre die Eingabedatei selbst; FFmpeg würde sie zerstören.</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>Die vorhandene Ausgabedatei wurde behalten (nicht überschrieben).</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>Die Ausgabedatei wird gerade verwendet.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>Nicht umgewandelt: FFmpeg konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>Keine Mediendatei, die FFmpeg lesen kann, oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>FFmpeg kann den Inhalt der Datei nicht dekodieren: Der Codec ist ihm unbekannt.</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>Die Datei enthält keinen Stream, den dieses Profil umwandeln kann.</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>Die Datei enthält keinen Ton.</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>Die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>Diesem FFmpeg fehlt ein Encoder, den das Profil verlangt.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>Diesem FFmpeg fehlt der Encoder „%1“.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>Diesem FFmpeg fehlt der Encoder „%1“, und es hat keinen anderen %2-Encoder als Ersatz.</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>Zu viele Teile der Eingabe ließen sich nicht dekodieren (FFmpeg-Exit-Status 69). Was FFmpeg umgewandelt hat, wurde behalten; es kann Lücken haben.</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>Die Eingabe scheint abgeschnitten oder beschädigt: FFmpeg hat etwa %1 % ihrer Länge gelesen. Was FFmpeg umgewandelt hat, wurde behalten; der Rest fehlt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>In den Zielordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Der Zielordner existiert nicht.</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>Die Ausgabedatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>Während der Umwandlung ist eine Datei mit dem Namen der Ausgabe erschienen; sie wurde behalten.</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>Die fertige Ausgabe konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>Die Ausgabe von FFmpeg konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>FFmpeg wurde durch %1 beendet.</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>Die Ausgabe hat die Größengrenze für Dateien erreicht (wie bei vollem Datenträger).</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>FFmpeg hat sich beendet, ohne etwas umzuwandeln.</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>FFmpeg hat sich mit Exit-Status %1 beendet.</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>FFmpeg konnte einige Teile der Eingabe nicht dekodieren (Exit-Status 69), die Ausgabe hat aber die volle Länge der Eingabe.</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>Die Datei enthält weniger, als ihr Header angibt (%1 von %2); alles Enthaltene wurde umgewandelt.</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>FFmpeg hat Schäden in der Eingabe gemeldet; was sich dekodieren ließ, wurde bis zum Ende umgewandelt.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>Diesem FFmpeg fehlt der Filter zscale oder tonemap: Das HDR-Bild wurde mit einer einfacheren Kurve in SDR umgewandelt, die Farben können abweichen.</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg: %1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>Fehler beim Anlegen der STDIN-Pipe: </translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>Fehler beim Anlegen der STDOUT-Pipe: </translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>Fehler beim Anlegen der STDERR-Pipe: </translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>Umgewandelt, mit Hinweisen in den Details: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n Datei umgewandelt</numerusform>
            <numerusform>%n Dateien umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n fehlgeschlagen</numerusform>
            <numerusform>%1, %n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>%n Datei wird umgewandelt</numerusform>
            <numerusform>%n Dateien werden umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1: Umwandlung fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%n Datei eines am %1 unterbrochenen Stapels wurde nicht umgewandelt. Jetzt umwandeln?</numerusform>
            <numerusform>%n Dateien eines am %1 unterbrochenen Stapels wurden nicht umgewandelt. Jetzt umwandeln?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%n Datei eines am %1 unterbrochenen Stapels wurde nicht umgewandelt; „kestrine-cli --resume“ wandelt sie um.</numerusform>
            <numerusform>%n Dateien eines am %1 unterbrochenen Stapels wurden nicht umgewandelt; „kestrine-cli --resume“ wandelt sie um.</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Der Stapel konnte nicht aufgezeichnet werden (%1); nach einem Absturz lässt er sich nicht fortsetzen.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>Dateien werden umgewandelt</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>%n Datei, die kein Video oder Audio ist, wurde ausgelassen.</numerusform>
            <numerusform>%n Dateien, die kein Video oder Audio sind, wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Der Ordner %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>Es wurde keine Video- oder Audiodatei gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>Dateien werden gesucht: %n gefunden</numerusform>
            <numerusform>Dateien werden gesucht: %n gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>Ein am %1 unterbrochener Stapel, der noch die Dateien in seinen Ordnern suchte, hat nicht alle umgewandelt. Den Rest jetzt umwandeln?</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>ein am %1 unterbrochener Stapel, der noch die Dateien in seinen Ordnern suchte, hat nicht alle umgewandelt; „kestrine-cli --resume“ wandelt den Rest um.</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>Allgemeine Audioformate</translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation>AC3 - Dolby Digital AC-3</translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation>M4A - MPEG-4-Audio</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation>MP3 - MPEG Layer-3 Audio</translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation>OGG - Ogg Vorbis Audio</translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation>WAV - Waveform Audio</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation>WMA - Windows Media Audio</translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation>Allgemeine Videoformate</translation>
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
        <translation>3GP-Video</translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation>3GP - Handy, hohe Qualität (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Handy, Standardqualität (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - Handy, ausgewogene Qualität (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - Handy, sparsame Qualität (H263, 10 fps, 128x96; AAC)</translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation>Apple iPad</translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation>iPad - MPEG-4-Video (24 fps, 640x480, 1.8MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation>iPad - H.264-Video für 480p-TV-Ausgang (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - H.264-Video für 576p-TV-Ausgang (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - H.264-Video für 720p-TV-Ausgang (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - Hohe Qualität (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - Standardqualität (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - Sparsame Qualität (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - Höchste Qualität (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - Hohe Qualität (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - Standardqualität (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - Sparsame Qualität (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - Hohe Qualität (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - Standardqualität (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - Sparsame Qualität (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - Hohe Qualität (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - Standardqualität (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - Sparsame Qualität (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Hohe Qualität (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Standardqualität (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - Sparsame Qualität (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - Hohe Qualität (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - Standardqualität (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - Sparsame Qualität (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation>AVI - XviD Vollbild (30 fps, 640x480, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation>AVI - XviD Breitbild (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD Breitbild anamorph (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - MS-kompatibles AVI (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - Hohe Qualität (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - Standardqualität (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - Sparsame Qualität (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation>Creative Zen</translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation>Creative Zen Vollbild</translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation>Creative Zen Breitbild</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>Rohes DV für NTSC, Vollbild</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>Rohes DV für PAL, Vollbild</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation>NTSC DVD Vollbild</translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation>NTSC DVD Breitbild</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ Vollbild</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ Breitbild</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD Schnell (LQ)</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD Vollbild</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD Breitbild</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ Vollbild</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ Breitbild</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD Schnell (LQ)</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Flash-Video (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - Normale Qualität (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - Hohe Qualität (480x360, 760 Kbit, Stereo)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - HD (1280x720, 2 Mbit, Stereo)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Android-kompatibles Video</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Android-kompatibles Video, Videobitrate 480 kb/s</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>MP4 für Handys</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>Hohe Auflösung (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>Hohe Qualität (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>Standardqualität (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>Ausgewogene Qualität (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>Sparsame Qualität (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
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
        <translation>Nokia Nxx Video Breitbild</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx Video Vollbild</translation>
    </message>
    <message>
        <source>Palm</source>
        <translation>Palm</translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation>Palm Vollbild</translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation>Palm Breitbild</translation>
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
        <translation>QuickTime H.264-Video (hohe Qualität)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime H.264-Video (sehr hohe Qualität)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime H.264-Video (höchste Qualität)</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - Normale Qualität (320x240, 400 Kbit, Mono)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - Hohe Qualität (480x360, 760 Kbit, Stereo)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - HD (1280x720, 2 Mbit, Stereo)</translation>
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
        <translation>PS3 - 720p Breitbild</translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation>PS3 - 720p Vollbild</translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation>Sony PSP</translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation>PSP - Höchste Qualität (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - Optimale Qualität (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - Sparsame Qualität (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation>Sony Walkman</translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation>Walkman - Xvid für Walkman (4:3)</translation>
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
        <translation>WMV2 allgemein</translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation>WMV fürs Web</translation>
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
        <translation>Fehler beim Lesen der STDOUT-Pipe: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Fehler beim Lesen der STDERR-Pipe: </translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>unbekannte Option %1 wird ignoriert</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>%1 wird ausgelassen: Der aktuelle Ordner ist unbekannt</translation>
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
        <translation>Aufruf: kestrine [DATEI...]
Wandelt Video- und Audiodateien mit FFmpeg um. Die genannten Dateien werden mit
dem gespeicherten Profil in den gespeicherten Zielordner umgewandelt, als wären
sie nach „Umwandeln“ gewählt worden; ein Ordner steht für die Video- und
Audiodateien darunter, jede Ausgabe an derselben Stelle unter dem Zielordner.
Läuft Kestrine auf diesem Bildschirm bereits, bekommt es die Dateien übergeben
und kommt in den Vordergrund.

  --help      diese Hilfe zeigen und beenden
  --version   die Version zeigen und beenden
  --          die Wörter danach sind Dateien, auch die, die mit „-“ beginnen

Die Optionen von Qt für das Fenstersystem (-platform NAME, -display DISPLAY...)
werden ebenfalls angenommen.
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>Schreiben nicht möglich: </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>Profilliste</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Dateien gleichzeitig</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Profilmenü öffnen</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>Manuelle Umwandlung</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>Fragt nach den Parametern</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>Anderes FFmpeg &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>Dateien &amp;gleichzeitig</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>&amp;Eine nach der anderen</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>&amp;2 gleichzeitig</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>&amp;4 gleichzeitig</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>&amp;Alle Kerne</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>Wenn der Stapel fertig ist</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>Der Computer konnte nicht in Bereitschaft versetzt werden.</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>Der Computer konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>Eine oder mehrere Videodateien wählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>&amp;Ordner umwandeln…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>Ordner zum Umwandeln wählen</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>Ein ganzer Befehl wird nur in dieser Form angenommen: ffmpeg -i %1 OPTIONEN %1.ENDUNG (die Optionen zwischen Eingabe und Ausgabe, die Endung ohne Punkt). Sonst nur die Optionen eingeben.</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>Die Befehlszeile nimmt nur die Optionen auf: „-i %1“ für die Eingabedatei und „%1.“ mit der Endung für die Ausgabedatei werden ergänzt.</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>Die Endung der Ausgabedatei darf weder „%1“ noch „/“ enthalten.</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>Der Computer wird in %n Sekunde ausgeschaltet.</numerusform>
            <numerusform>Der Computer wird in %n Sekunden ausgeschaltet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>Der Computer wird in %n Sekunde in Bereitschaft versetzt.</numerusform>
            <numerusform>Der Computer wird in %n Sekunden in Bereitschaft versetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>Bereitschaft abgebrochen</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>Ausschalten abgebrochen</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>der Computer konnte nicht in Bereitschaft versetzt werden: %1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>der Computer konnte nicht ausgeschaltet werden: %1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>nein (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1 %  vergangen %2  Rest %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 in Arbeit  %2 %  vergangen %3  Rest %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>umgewandelt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>Bereitschaft in %n s (Strg+C bricht ab)</numerusform>
            <numerusform>Bereitschaft in %n s (Strg+C bricht ab)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>Ausschalten in %n s (Strg+C bricht ab)</numerusform>
            <numerusform>Ausschalten in %n s (Strg+C bricht ab)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>unbekanntes Profil „%1“ (siehe kestrine-cli --list-profiles)</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>dort ist kein FFmpeg-Programm</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>ffmpeg wurde weder neben kestrine-cli noch im PATH gefunden (installieren oder mit --ffmpeg PFAD angeben)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite nimmt ask, yes oder no, nicht „%1“</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs nimmt eine Zahl ab 1 oder auto, nicht „%1“</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done nimmt nothing, suspend oder poweroff, nicht „%1“</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay nimmt ganze Sekunden von 0 bis 3600, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>--profile fehlt</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>entweder --output-dir ORDNER oder --same-as-input angeben</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>keine Dateien zum Umwandeln</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>unterbrochen; „kestrine-cli --resume“ wandelt die übrigen Dateien um.</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>kein unterbrochener Stapel zum Fortsetzen.</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume verwendet Profil, Ordner, FFmpeg, Jobs und Dateien des unterbrochenen Stapels</translation>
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
        <translation>Aufruf: kestrine-cli --profile TEXT (--output-dir ORDNER | --same-as-input)
                   [--ffmpeg PFAD] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay SEKUNDEN] DATEI...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay SEKUNDEN]
       kestrine-cli --print-command --profile TEXT (--output-dir ORDNER |
                   --same-as-input) [--ffmpeg PFAD] DATEI...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile TEXT    ein Profilname (siehe --list-profiles) oder ein manuelles
                    Profil wie „ffmpeg -i %1 -vn -ab 128k %1.mp3“
  --output-dir ORDNER  die Ausgaben in ORDNER schreiben
  --same-as-input   jede Ausgabe neben ihre Eingabe schreiben
  --ffmpeg PFAD     das FFmpeg-Programm, das laufen soll (Standard: „ffmpeg“
                    neben kestrine-cli, sonst im PATH)
  --overwrite ...   bei vorhandener Ausgabe: im Terminal fragen (Standard) oder
                    für jede Datei mit yes oder no antworten
  --jobs N|auto     bis zu N Dateien gleichzeitig umwandeln (auto: eine je
                    Kern, den dieser Prozess nutzen darf); Standard 1, eine
                    nach der anderen
  --notices         jede Meldung ausgeben: „progress PERCENT ELAPSED ESTIMATED“
                    oder „done STATUS some|none“; mit --jobs über 1 endet jede
                    Zeile mit einem Leerzeichen und der betroffenen Eingabe
  --no-inhibit      den Computer beim Umwandeln schlafen lassen (sonst hält
                    logind ihn wach, bis der Stapel fertig ist)
  --when-done ...   nach einem Stapel, der von selbst endete: den Computer über
                    logind in Bereitschaft versetzen oder ausschalten, nach
                    einem Countdown auf der Standardfehlerausgabe, den Strg+C
                    abbricht (Standard: nichts)
  --when-done-delay SEKUNDEN
                    die Länge des Countdowns, 0 bis 3600 (Standard 60)
  --print-command   für jede Datei den FFmpeg-Befehl ausgeben, der für eine
                    neue Ausgabe gestartet würde, für eine POSIX-Shell
                    maskiert, eine Datei pro Zeile; nichts wird ausgeführt und
                    nichts gefragt
  --resume          die Dateien umwandeln, die ein unterbrochener Stapel von
                    kestrine-cli (beendet durch einen Absturz, einen
                    Stromausfall, SIGKILL, SIGTERM oder SIGHUP) nicht
                    umgewandelt hat, mit Profil, Ordner, FFmpeg und Anzahl
                    gleichzeitiger Dateien dieses Stapels
  --list-profiles   die eingebauten Profile ausgeben, eines pro Zeile:
                    Kategorie, Name, Argumente und Endung, durch TABs getrennt

Die Dateien werden nacheinander umgewandelt (oder bis zu N gleichzeitig, in
ihrer Reihenfolge gestartet); die Namen der fehlgeschlagenen stehen am Ende, in
der angegebenen Reihenfolge. Ein ORDNER steht für die Video- und Audiodateien
darunter, in der Reihenfolge eines Dateimanagers; jede Ausgabe kommt an
dieselbe Stelle in einem gleichnamigen Ordner unter dem Zielordner (oder neben
ihre Eingabe), und die ausgelassenen Dateien werden auf der
Standardfehlerausgabe gezählt. Exit-Status: 0 alle umgewandelt, 1 einige
fehlgeschlagen, 2 Aufruf- oder Einrichtungsfehler, 130 durch Strg+C gestoppt,
143 oder 129 durch SIGTERM oder SIGHUP unterbrochen (der Stapel bleibt für
--resume erhalten). Ein mit Strg+C gestoppter oder von selbst beendeter Stapel
wird nicht aufbewahrt.
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine mit FFmpeg</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>Bitte den Zielordner wählen</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> der Zielordner existiert nicht.</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>Diese FFmpeg-Datei existiert nicht.</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>Neuen Ordner anlegen?</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>Fehler beim Starten der Umwandlung!</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> wird möglicherweise gerade verwendet; Umwandlung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>Bitte ein Ausgabeformat wählen!</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>Bitte die Parameter prüfen!</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>Umwandlung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>Der Systembus antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>das Programm, das sie öffnet, wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>kein Programm ist zum Öffnen eingerichtet</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>das Programm, das sie öffnet, ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>das Programm, das sie öffnet, endete mit Status %1</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 ist ein Link</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 gehört Benutzer %2, nicht Benutzer %3</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>%1 hat die Rechte %2, nicht 0700</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>läuft ohne die Prüfung auf eine laufende Instanz: %1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1; der Kanal liegt in %2</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 gehört einem anderen Benutzer; es wird übernommen</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>kann nicht auf %1 lauschen: %2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>der laufenden Instanz konnten nicht alle Dateien übergeben werden</translation>
    </message>
</context>
</TS>
