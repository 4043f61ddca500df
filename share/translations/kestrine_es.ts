<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmConvert</name>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI (*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV (*.flv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264 (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOV (*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-1 (*.mpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-2 (*.mpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4 (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV (*.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokia N810 mplayer 4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokia N810 mplayer 16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokia N810 mplayer CinemaScope 24:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokia Nxx Video WideScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quicktime (*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quicktime MOV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime H.264 video (high quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Bravia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 640x480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 640x360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 320x240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 320x180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony PS3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS3 - 720p Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC VCD (HQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL VCD (HQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV2 Generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xbox 360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::ConvertProcess</name>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>Usage: kestrine [FILE...]
Converts video and audio files with FFmpeg. The files named (a folder gives the files in it)
are converted with the saved profile into the saved output folder, as if they had been
picked after &quot;Convert...&quot;. Where Kestrine runs already on this display, it is handed
them and comes to the front.

  --help      show this help and end
  --version   show the version and end
  --          the words after it are files, also those that begin with &quot;-&quot;

Qt&apos;s options for the window system (-platform NAME, -display DISPLAY...) are taken too.
</source>
        <extracomment>The option names and &quot;Convert...&quot; are as the program has them; the lines stay within 80 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kestrine-cli --profile TEXT (--output-dir DIR | --same-as-input)
                   [--ffmpeg PATH] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay SECONDS] FILE...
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
  --list-profiles   print the built-in profiles, one a line:
                    category, caption, arguments and extension, separated by TABs

The files are converted one after another (or up to N at once, started in
their order); the names of those that failed are printed at the end, in the
order given. Exit status: 0 all converted, 1 some failed, 2 a usage or
set-up error, 130 stopped by Ctrl+C.
</source>
        <extracomment>The option names, their values in capitals and the words in quotes are typed as they stand; the lines stay within 80 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
