<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>关于 Kestrine</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>版本：1.1   构建 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>邮箱：support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>打开产品主页</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfrmConvert</name>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v%</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>已用时间：</translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>用 FFmpeg 转换视频和音频文件</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1. 点击“输出格式：”选择输出格式。</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2. 点击“转换…”按钮选择一个或多个文件并开始转换。</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>按“Ctrl + P”弹出配置列表</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>选择输出文件所在的文件夹</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>与输入文件相同</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>点击弹出菜单</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>点击弹出菜单 (Ctrl + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>转换…</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>选择一个或多个视频文件并开始转换</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>显示文件…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>打开目标文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>退出本软件</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>弹出配置菜单</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine（基于 FFmpeg）</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>手动转换</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>请输入命令行和输出文件扩展名：</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>软件将使用以下命令（只读）：</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = 输入文件（%1 为所选文件）</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = 视频尺寸（宽 x 高）</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = 视频帧率 (fps)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = 视频比特率 (b/s)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = 音频采样率 (Hz)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = 音频比特率 (b/s)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = 音频声道数（1 单声道，2 立体声）</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = 输出文件（.xxx 为目标格式）</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>命令行（不含 -i 和输出文件）：</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>扩展名（不含“.”）</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>使用其他 FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>选择 FFmpeg 路径</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>不使用</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>输出文件将是输入文件本身；FFmpeg 会将其毁坏。</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>已保留现有的输出文件（未覆盖）。</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>输出文件正在使用中。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>未转换：无法启动 FFmpeg。</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>这不是 FFmpeg 能读取的媒体文件，或者文件已损坏。</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>FFmpeg 无法解码该文件的内容：不认识其编码格式。</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>文件中没有此配置可以转换的流。</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>文件没有声音。</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>文件没有画面。</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>此 FFmpeg 缺少配置所需的编码器。</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>此 FFmpeg 没有“%1”编码器。</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>此 FFmpeg 没有“%1”编码器，也没有其他可替代的 %2 编码器。</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>输入中有太多部分无法解码（FFmpeg 退出状态 69）。已保留 FFmpeg 转换的内容，其中可能有缺失。</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>输入似乎被截断或已损坏：FFmpeg 只读取了约 %1% 的时长。已保留 FFmpeg 转换的内容，其余部分缺失。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>无法写入输出文件夹。</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>输出文件夹不存在。</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>无法创建输出文件。</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>转换期间出现了与输出同名的文件；已将其保留。</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>无法为已完成的输出文件命名。</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>读取 FFmpeg 的输出失败。</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>FFmpeg 被 %1 终止。</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>输出已达到文件大小上限（如同磁盘已满）。</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>FFmpeg 已结束，但没有转换任何内容。</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>FFmpeg 已结束，退出状态为 %1。</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>FFmpeg 无法解码输入的某些部分（退出状态 69），但输出保留了输入的完整时长。</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>文件内容少于文件头所声明的长度（%1 / %2）；已转换其全部内容。</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>FFmpeg 报告输入有损坏；能解码的部分已转换到结尾。</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>此 FFmpeg 缺少 zscale 或 tonemap 滤镜：HDR 画面已用较简单的曲线转为 SDR，颜色可能有偏差。</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg：%1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>创建 STDIN 管道时出错：</translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>创建 STDOUT 管道时出错：</translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>创建 STDERR 管道时出错：</translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>已转换，详细信息中有备注：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1，%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>正在转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1：文件转换失败。</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%1 中断的批量转换中有 %n 个文件未转换。现在转换吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%1 中断的批量转换中有 %n 个文件未转换；“kestrine-cli --resume”可转换它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法记录该批量转换（%1）；崩溃后将无法继续。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>正在转换文件</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>已跳过 %n 个非视频或音频文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取文件夹 %1（%2）。</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>未找到视频或音频文件。</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>正在查找文件：已找到 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>一个批量转换于 %1 在查找其文件夹中的文件时被中断，未能全部转换。现在转换剩余的文件吗？</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>一个批量转换于 %1 在查找其文件夹中的文件时被中断，未能全部转换；“kestrine-cli --resume”可转换剩余的文件。</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>常用音频格式</translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation>AC3 - Dolby Digital AC-3</translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation>M4A - MPEG-4 音频</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation>MP3 - MPEG Layer-3 音频</translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation>OGG - Ogg Vorbis 音频</translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation>WAV - Waveform 音频</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation>WMA - Windows Media 音频</translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation>常用视频格式</translation>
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
        <translation>3GP 视频</translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation>3GP - 手机 高质量 (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - 手机 标准质量 (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - 手机 均衡质量 (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - 手机 经济质量 (H263, 10 fps, 128x96; AAC)</translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation>Apple iPad</translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation>iPad - MPEG-4 视频 (24 fps, 640x480, 1.8MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation>iPad - H.264 视频，用于 480p 电视输出 (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - H.264 视频，用于 576p 电视输出 (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - H.264 视频，用于 720p 电视输出 (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - 高质量 (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - 标准质量 (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - 经济质量 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - 最高质量 (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - 高质量 (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - 标准质量 (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - 经济质量 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - 高质量 (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - 标准质量 (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - 经济质量 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - 高质量 (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - 标准质量 (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - 经济质量 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - 高质量 (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - 标准质量 (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - 经济质量 (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - 高质量 (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - 标准质量 (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - 经济质量 (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation>AVI - XviD 全屏 (30 fps, 640x480, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation>AVI - XviD 宽屏 (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD 宽屏变形 (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - 微软兼容 AVI (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - 高质量 (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - 标准质量 (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - 经济质量 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation>Creative Zen</translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation>Creative Zen 全屏</translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation>Creative Zen 宽屏</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>NTSC 原始 DV 全屏</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>PAL 原始 DV 全屏</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation>NTSC DVD 全屏</translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation>NTSC DVD 宽屏</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ 全屏</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ 宽屏</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD 快速（低质量）</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD 全屏</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD 宽屏</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ 全屏</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ 宽屏</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD 快速（低质量）</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Flash 视频 (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - 普通质量 (320x240, 400 Kbit, 单声道)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - 高质量 (480x360, 760 Kbit, 立体声)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - 高清 (1280x720, 2 Mbit, 立体声)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Android 兼容视频</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Android 兼容视频，视频比特率 480 kb/s</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>手机 MP4</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>高分辨率 (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>高质量 (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>标准质量 (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>均衡质量 (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>经济质量 (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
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
        <translation>Nokia Nxx 视频 宽屏</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx 视频 全屏</translation>
    </message>
    <message>
        <source>Palm</source>
        <translation>Palm</translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation>Palm 全屏</translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation>Palm 宽屏</translation>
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
        <translation>QuickTime H.264 视频 （高质量）</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime H.264 视频 （很高质量）</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime H.264 视频 （超高质量）</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - 普通质量 (320x240, 400 Kbit, 单声道)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - 高质量 (480x360, 760 Kbit, 立体声)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - 高清 (1280x720, 2 Mbit, 立体声)</translation>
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
        <translation>PS3 - 720p 宽屏</translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation>PS3 - 720p 全屏</translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation>Sony PSP</translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation>PSP - 最高质量 (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - 最佳质量 (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - 经济质量 (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation>Sony Walkman</translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation>Walkman - Walkman 用 Xvid (4:3)</translation>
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
        <translation>WMV2 通用</translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation>网络用 WMV</translation>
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
        <translation>读取 STDOUT 管道时出错：</translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>读取 STDERR 管道时出错：</translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>忽略未知选项 %1</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>跳过 %1：当前文件夹未知</translation>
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
        <translation>用法：kestrine [文件...]
用 FFmpeg 转换视频和音频文件。所给的文件将按保存的配置转换到保存的输出文件夹，
如同在“转换…”之后选择了它们；文件夹表示其中的视频和音频文件，每个输出都放在输出
文件夹下的相同位置。若 Kestrine 已在此显示器上运行，则把这些文件交给它，并将其
窗口置于前台。

  --help      显示此帮助并退出
  --version   显示版本并退出
  --          其后的参数都是文件，包括以“-”开头的参数

也接受 Qt 的窗口系统选项（-platform 名称、-display 显示器...）。
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>无法写入 </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>配置列表</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>同时转换的文件数</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>弹出配置菜单</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>手动转换</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>要求输入参数</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>使用其他 FFmpeg(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐助(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>同时转换(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>逐个转换(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>同时 2 个(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>同时 4 个(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>全部核心(&amp;A)</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>批量转换结束后</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>挂起</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>无法挂起计算机。</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>无法关闭计算机。</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>选择一个或多个视频文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>转换文件夹(&amp;F)…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>选择要转换的文件夹</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>完整命令只接受以下格式：ffmpeg -i %1 选项 %1.扩展名（选项位于输入和输出之间，扩展名不含点）。否则请只输入选项。</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>命令行只需填写选项：输入文件的“-i %1”和带扩展名的输出文件“%1.”会自动加上。</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>输出文件扩展名不能包含“%1”或“/”。</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>计算机将在 %n 秒后关机。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>计算机将在 %n 秒后挂起。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>已取消挂起</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>已取消关机</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>无法挂起计算机：%1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>无法关闭计算机：%1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>否 (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1%  已用 %2  剩余 %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 个正在转换  %2%  已用 %3  剩余 %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>%n 秒后挂起（按 Ctrl+C 取消）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>%n 秒后关机（按 Ctrl+C 取消）</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>未知配置“%1”（参见 kestrine-cli --list-profiles）</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>此处没有 FFmpeg 程序</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>在 kestrine-cli 旁边和 PATH 中都找不到 ffmpeg（请安装，或用 --ffmpeg 路径 指定）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite 只接受 ask、yes 或 no，而不是“%1”</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs 只接受不小于 1 的数字或 auto，而不是“%1”</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done 只接受 nothing、suspend 或 poweroff，而不是“%1”</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay 只接受 0 到 3600 的整秒数，而不是“%1”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>缺少 --profile</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>请指定 --output-dir 文件夹 或 --same-as-input</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>没有要转换的文件</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>已中断；“kestrine-cli --resume”可转换剩余的文件。</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>没有可继续的中断批量转换。</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume 沿用被中断批量转换自己的配置、文件夹、FFmpeg、同时转换数和文件</translation>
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
        <translation>用法：kestrine-cli --profile 文本 (--output-dir 文件夹 | --same-as-input)
                   [--ffmpeg 路径] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay 秒数] 文件...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay 秒数]
       kestrine-cli --print-command --profile 文本 (--output-dir 文件夹 |
                   --same-as-input) [--ffmpeg 路径] 文件...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile 文本    配置名称（参见 --list-profiles）或手动配置文本，如“ffmpeg
                    -i %1 -vn -ab 128k %1.mp3”
  --output-dir 文件夹  将输出写入该文件夹
  --same-as-input   将每个输出写在其输入旁边
  --ffmpeg 路径     要运行的 FFmpeg 程序（默认：kestrine-cli 旁边的“ffmpeg”，否
                    则在 PATH 中查找）
  --overwrite ...   输出已存在时：在终端中询问（默认），或对每个文件都回答 yes
                    或 no
  --jobs N|auto     最多同时转换 N 个文件（auto：本进程可用的每个核心一个）；默
                    认 1，逐个转换
  --notices         输出每条通知：“progress PERCENT ELAPSED ESTIMATED”或 “done
                    STATUS some|none”；--jobs 大于 1 时，每行末尾附加一个空格和
                    相应的输入
  --no-inhibit      转换时允许计算机休眠或空闲（默认通过 logind 保持唤醒，直到
                    批量转换结束）
  --when-done ...   批量转换自行结束后：经 logind 挂起或关闭计算机，之前在标准
                    错误上倒计时，可按 Ctrl+C 取消（默认：不执行任何操作）
  --when-done-delay 秒数
                    倒计时的长度，0 到 3600（默认 60）
  --print-command   为每个文件输出为新输出文件将要执行的 FFmpeg 命令，按 POSIX
                    shell 加引号，每个文件一行；不运行也不询问任何内容
  --resume          转换 kestrine-cli 被中断的批量转换（因崩溃、断
                    电、SIGKILL、SIGTERM 或 SIGHUP 而结束）中尚未转换的文件，沿
                    用该批量转换自己的配置、文件夹、FFmpeg 和同时转换数
  --list-profiles   输出内置配置，每行一个：类别、名称、参数和扩展名，以制表符
                    分隔

文件按顺序逐个转换（或最多同时 N 个，按顺序启动）；失败文件的名称在最后按给定顺
序列出。文件夹表示其中的视频和音频文件，按文件管理器的顺序排列；每个输出都放在
输出文件夹下同名文件夹中的相同位置（或其输入旁边），跳过的文件数会输出到标准错
误。退出状态：0 全部转换成功，1 部分失败，2 用法或设置错误，130 被 Ctrl+C停
止，143 或 129 被 SIGTERM 或 SIGHUP 中断（该批量转换会保留，供 --resume 使
用）。被 Ctrl+C 停止或自行结束的批量转换不会保留。
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine（基于 FFmpeg）</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>请选择输出文件夹</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> 已存在，是否覆盖？</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> 输出文件夹不存在。</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>该 FFmpeg 程序文件不存在。</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>是否新建该文件夹？</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>创建转换进程时出错！</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> 可能正在使用，转换失败！</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>请选择输出格式！</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>请检查输入的参数！</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>文件转换失败。</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>系统总线没有响应。</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>用于打开它的程序被信号 %1 终止</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>没有设置用于打开它的程序</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>用于打开它的程序出错</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>用于打开它的程序以状态 %1 结束</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 是链接</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 属于用户 %2，而不是用户 %3</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>%1 的权限为 %2，而不是 0700</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>在不检查单实例的情况下运行：%1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1；通道位于 %2</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 被其他用户占用；将接管它</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>无法把所有文件交给正在运行的实例</translation>
    </message>
</context>
</TS>
