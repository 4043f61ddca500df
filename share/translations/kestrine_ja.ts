<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Kestrine について</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>バージョン: 1.1   ビルド 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>メール: support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>製品のホームページを開きます</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfrmConvert</name>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v%</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>残り時間: </translation>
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
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>FFmpeg で動画と音声のファイルを変換</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>更新を確認…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1.「出力形式:」をクリックして出力形式を選びます。</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2.「変換…」ボタンでファイルを選ぶと変換が始まります。</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>「Ctrl + P」でプロファイル一覧を表示</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>出力ファイルのフォルダーを選択</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>入力ファイルと同じ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>クリックでメニューを表示</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>クリックでメニューを表示 (Ctrl + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>変換…</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>動画ファイルを 1 つ以上選んで変換を開始</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>出力先…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>出力先フォルダーを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>ソフトウェアを終了</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>プロファイルメニューを表示</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine with FFmpeg</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>手動変換</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>コマンドラインと出力ファイルの拡張子を入力してください:</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>実行されるコマンド (読み取り専用):</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = 入力ファイル (%1 は選んだファイル)</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = 映像サイズ (幅 x 高さ)</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = フレームレート (fps)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = 映像ビットレート (b/s)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = 音声サンプリングレート (Hz)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = 音声ビットレート (b/s)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = 音声チャンネル数 (1 モノラル、2 ステレオ)</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = 出力ファイル (.xxx は変換先の形式)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>コマンドライン (-i と出力ファイルを除く):</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>拡張子 (「.」なし)</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>別の FFmpeg を使う</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>既定(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>FFmpeg のパスを選択</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>使わない</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>出力が入力ファイルそのものになります。FFmpeg が入力を壊してしまいます。</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>既存の出力ファイルはそのまま残しました (上書きしていません)。</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>出力ファイルは使用中です。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>変換されませんでした: FFmpeg を起動できません。</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>FFmpeg で読めるメディアファイルではないか、ファイルが壊れています。</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>FFmpeg はこのファイルの中身をデコードできません: コーデックが不明です。</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>このファイルには、このプロファイルで変換できるストリームがありません。</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>このファイルには音声がありません。</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>このファイルには映像がありません。</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>この FFmpeg には、プロファイルが必要とするエンコーダーがありません。</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>この FFmpeg には「%1」エンコーダーがありません。</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>この FFmpeg には「%1」エンコーダーも、代わりに使える %2 エンコーダーもありません。</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>入力の多くの部分をデコードできませんでした (FFmpeg の終了ステータス 69)。FFmpeg が変換した分は残しましたが、欠けている部分があるかもしれません。</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>入力が途中で切れているか壊れているようです: FFmpeg が読めたのは長さの約 %1% です。FFmpeg が変換した分は残しました。残りは欠けています。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>出力フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>出力フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>出力ファイルを作成できません。</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>変換中に出力と同じ名前のファイルが現れました。そのファイルは残してあります。</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>完成した出力ファイルに名前を付けられませんでした。</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>FFmpeg の出力を読み取れませんでした。</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>FFmpeg は %1 で終了させられました。</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>出力がファイルサイズの上限に達しました (ディスクがいっぱいのときと同じです)。</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>FFmpeg は何も変換せずに終了しました。</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>FFmpeg は終了ステータス %1 で終了しました。</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>FFmpeg は入力の一部をデコードできませんでした (終了ステータス 69) が、出力は入力の全長を含んでいます。</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>ファイルの中身がヘッダーの示す長さより短くなっています (%1 / %2)。含まれている分はすべて変換しました。</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>FFmpeg が入力の破損を報告しました。デコードできた部分は最後まで変換しました。</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>この FFmpeg には zscale または tonemap フィルターがありません: HDR 映像を簡易なカーブで SDR に変換したため、色がずれることがあります。</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg: %1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>STDIN パイプの作成でエラー: </translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>STDOUT パイプの作成でエラー: </translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>STDERR パイプの作成でエラー: </translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>変換しました (詳細に注記あり): %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>シグナル %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1、%n 個失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>%n 個のファイルを変換中</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1 の変換に失敗しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%1 に中断された一括変換のうち、%n 個のファイルが変換されていません。今すぐ変換しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%1 に中断された一括変換のうち、%n 個のファイルが変換されていません。「kestrine-cli --resume」で変換できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>一括変換を記録できませんでした (%1)。クラッシュした場合、再開できません。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>ファイルを変換中</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>動画でも音声でもない %n 個のファイルを除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>フォルダー %1 を読み取れませんでした (%2)。</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>動画や音声のファイルが見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>ファイルを検索中: %n 個見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>%1 に、フォルダー内のファイルを検索している途中で中断された一括変換があり、すべては変換されていません。残りを今すぐ変換しますか?</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>%1 に、フォルダー内のファイルを検索している途中で中断された一括変換があり、すべては変換されていません。「kestrine-cli --resume」で残りを変換できます。</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>一般的な音声形式</translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation>AC3 - Dolby Digital AC-3</translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation>M4A - MPEG-4 オーディオ</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation>MP3 - MPEG Layer-3 オーディオ</translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation>OGG - Ogg Vorbis オーディオ</translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation>WAV - Waveform オーディオ</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation>WMA - Windows Media オーディオ</translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation>一般的な動画形式</translation>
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
        <translation>3GP 動画</translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation>3GP - 携帯向け 高画質 (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - 携帯向け 標準画質 (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - 携帯向け バランス画質 (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - 携帯向け 低画質 (H263, 10 fps, 128x96; AAC)</translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation>Apple iPad</translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation>iPad - MPEG-4 動画 (24 fps, 640x480, 1.8MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation>iPad - H.264 動画 480p テレビ出力用 (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - H.264 動画 576p テレビ出力用 (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - H.264 動画 720p テレビ出力用 (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - 高画質 (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - 標準画質 (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - 低画質 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - 最高画質 (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - 高画質 (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - 標準画質 (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - 低画質 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - 高画質 (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - 標準画質 (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - 低画質 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - 高画質 (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - 標準画質 (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - 低画質 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - 高画質 (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - 標準画質 (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - 低画質 (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - 高画質 (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - 標準画質 (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - 低画質 (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>AVI - XviD FullScreen (30 fps, 640x480, 1.5MBit; MP3)</source>
        <translation>AVI - XviD 4:3 (30 fps, 640x480, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen (30 fps, 704x384, 1.5MBit; MP3)</source>
        <translation>AVI - XviD ワイド (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD ワイド (アナモルフィック) (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - Microsoft 互換 AVI (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - 高画質 (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - 標準画質 (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - 低画質 (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Creative Zen</source>
        <translation>Creative Zen</translation>
    </message>
    <message>
        <source>Creative Zen Fullscreen</source>
        <translation>Creative Zen 4:3</translation>
    </message>
    <message>
        <source>Creative Zen Widescreen</source>
        <translation>Creative Zen ワイド</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>NTSC 用 Raw DV 4:3</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>PAL 用 Raw DV 4:3</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>NTSC DVD Fullscreen</source>
        <translation>NTSC DVD 4:3</translation>
    </message>
    <message>
        <source>NTSC DVD Widescreen</source>
        <translation>NTSC DVD ワイド</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ 4:3</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ ワイド</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD 高速 (低画質)</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD 4:3</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD ワイド</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ 4:3</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ ワイド</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD 高速 (低画質)</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Flash 動画 (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - 標準画質 (320x240, 400 Kbit, モノラル)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - 高画質 (480x360, 760 Kbit, ステレオ)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - HD (1280x720, 2 Mbit, ステレオ)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Android 互換動画</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Android 互換動画 (映像ビットレート 480 kb/s)</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>携帯電話向け MP4</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>高解像度 (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>高画質 (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>標準画質 (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>バランス画質 (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>低画質 (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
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
        <translation>Nokia Nxx 動画 ワイド</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx 動画 4:3</translation>
    </message>
    <message>
        <source>Palm</source>
        <translation>Palm</translation>
    </message>
    <message>
        <source>Palm Fullscreen</source>
        <translation>Palm 4:3</translation>
    </message>
    <message>
        <source>Palm Widescreen</source>
        <translation>Palm ワイド</translation>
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
        <translation>QuickTime H.264 動画 (高画質)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime H.264 動画 (超高画質)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime H.264 動画 (最高画質)</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - 標準画質 (320x240, 400 Kbit, モノラル)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - 高画質 (480x360, 760 Kbit, ステレオ)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - HD (1280x720, 2 Mbit, ステレオ)</translation>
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
        <translation>PS3 - 720p ワイド</translation>
    </message>
    <message>
        <source>PS3 - 720p Fullscreen</source>
        <translation>PS3 - 720p 4:3</translation>
    </message>
    <message>
        <source>Sony PSP</source>
        <translation>Sony PSP</translation>
    </message>
    <message>
        <source>PSP - Highest Quality (H264, 30 fps, 480x272, 1.5MBit; AAC)</source>
        <translation>PSP - 最高画質 (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - 最適画質 (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - 低画質 (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation>Sony Walkman</translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation>Walkman - ウォークマン用 Xvid (4:3)</translation>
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
        <translation>WMV2 汎用</translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation>Web 用 WMV</translation>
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
        <translation>STDOUT パイプの読み取りでエラー: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>STDERR パイプの読み取りでエラー: </translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 を開けませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>不明なオプション %1 は無視します</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>%1 は対象外です: 現在のフォルダーが不明です</translation>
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
        <translation>使い方: kestrine [ファイル...]
FFmpeg で動画と音声のファイルを変換します。指定したファイルを、保存済みのプロ
ファイルで保存済みの出力フォルダーに変換します (「変換…」の後で選んだ場合と同じ
です)。フォルダーを指定するとその中の動画と音声のファイルが対象になり、出力は出
力フォルダーの下の同じ位置に置かれます。このディスプレイで Kestrine が既に動い
ていれば、そちらにファイルを渡して前面に表示します。

  --help      このヘルプを表示して終了
  --version   バージョンを表示して終了
  --          これ以降の語はファイルとして扱う (「-」で始まるものも含む)

ウィンドウシステム用の Qt のオプション (-platform 名前、-display ディスプレ
イ...) も使えます。
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>書き込めません: </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>プロファイル一覧</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>同時に変換するファイル数</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>プロファイルメニューを表示</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>手動変換</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>パラメーターの入力を求めます</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>ホームページ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>別の FFmpeg を使う(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>同時変換数(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>1 つずつ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>2 つ同時(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>4 つ同時(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>すべてのコア(&amp;A)</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>一括変換の終了後</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>サスペンド</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>電源を切る</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>コンピューターをサスペンドできませんでした。</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>コンピューターの電源を切れませんでした。</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>動画ファイルを 1 つ以上選択</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>フォルダーを変換(&amp;F)…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>変換するフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>コマンド全体を入力する場合は、この形式のみ使えます: ffmpeg -i %1 オプション %1.拡張子 (オプションは入力と出力の間、拡張子はドットなし)。それ以外はオプションだけを入力してください。</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>コマンドラインにはオプションだけを入力します: 入力ファイルの「-i %1」と、拡張子付きの出力ファイル「%1.」は自動で加わります。</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>出力ファイルの拡張子に「%1」や「/」は使えません。</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>%n 秒後にコンピューターの電源を切ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>%n 秒後にコンピューターをサスペンドします。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>サスペンドを取り消しました</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>電源オフを取り消しました</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>コンピューターをサスペンドできませんでした: %1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>コンピューターの電源を切れませんでした: %1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>いいえ (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1%  経過 %2  残り %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 個変換中  %2%  経過 %3  残り %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止しました</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>%n 秒後にサスペンド (Ctrl+C で取り消し)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>%n 秒後に電源オフ (Ctrl+C で取り消し)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>不明なプロファイル「%1」(kestrine-cli --list-profiles を参照)</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>そこに FFmpeg プログラムはありません</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>ffmpeg が kestrine-cli と同じ場所にも PATH にも見つかりません (インストールするか、--ffmpeg パス で指定してください)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite に指定できるのは ask、yes、no です (「%1」は不可)</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs に指定できるのは 1 以上の数か auto です (「%1」は不可)</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done に指定できるのは nothing、suspend、poweroff です (「%1」は不可)</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay に指定できるのは 0 から 3600 までの整数の秒数です (「%1」は不可)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>--profile がありません</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>--output-dir フォルダー か --same-as-input のどちらかを指定してください</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>変換するファイルがありません</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>中断しました。「kestrine-cli --resume」で残りのファイルを変換できます。</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>再開する中断された一括変換はありません。</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume は中断された一括変換のプロファイル、フォルダー、FFmpeg、同時変換数、ファイルをそのまま使います</translation>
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
        <translation>使い方: kestrine-cli --profile テキスト (--output-dir フォルダー |
                   --same-as-input)
                   [--ffmpeg パス] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay 秒数] ファイル...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay 秒数]
       kestrine-cli --print-command --profile テキスト
                   (--output-dir フォルダー | --same-as-input) [--ffmpeg パス]
                   ファイル...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile テキスト  プロファイル名 (--list-profiles を参照) または「ffmpeg -i
                    %1 -vn -ab 128k %1.mp3」のような手動プロファイル
  --output-dir フォルダー  出力をそのフォルダーに書き込む
  --same-as-input   各出力を入力と同じ場所に書き込む
  --ffmpeg パス     実行する FFmpeg プログラム (既定: kestrine-cli と同じ場所の
                    「ffmpeg」、なければ PATH 上のもの)
  --overwrite ...   出力が既にあるとき: 端末で尋ねる (既定) か、すべてのファイ
                    ルに yes または no で答える
  --jobs N|auto     最大 N 個のファイルを同時に変換 (auto: このプロセスが使える
                    コアごとに 1 つ)。既定は 1 で、1 つずつ変換
  --notices         すべての通知を出力:「progress PERCENT ELAPSED ESTIMATED」ま
                    たは「done STATUS some|none」。--jobs が 1 より大きいときは
                    各行の末尾に空白と対象の入力を付ける
  --no-inhibit      変換中もスリープやアイドルを許可する (既定では一括変換が終
                    わるまで logind でスリープを抑止する)
  --when-done ...   一括変換が自然に終わった後、logind でコンピューターをサスペ
                    ンドまたは電源オフする。その前に標準エラーにカウントダウン
                    を表示し、Ctrl+C で取り消せる (既定: 何もしない)
  --when-done-delay 秒数
                    カウントダウンの長さ。0 から 3600 (既定 60)
  --print-command   各ファイルについて、新しい出力のために起動される FFmpeg の
                    コマンドを POSIX シェル用に引用して 1 行ずつ出力する。何も
                    実行せず、何も尋ねない
  --resume          kestrine-cli の中断された一括変換 (クラッシュ、停
                    電、SIGKILL、SIGTERM、SIGHUP で終了したもの) で変換されなか
                    ったファイルを、その一括変換のプロファイル、フォル
                    ダー、FFmpeg、同時変換数のまま変換する
  --list-profiles   組み込みのプロファイルを 1 行に 1 つずつ出力: カテゴリー、
                    名前、引数、拡張子をタブ区切りで

ファイルは 1 つずつ順に変換します (または最大 N 個を同時に、順番どおりに開始)。
失敗したファイルの名前は最後に、指定した順で表示します。フォルダーを指定する
と、その中の動画と音声のファイルがファイルマネージャーと同じ順で対象になりま
す。出力は出力フォルダーの下の同名フォルダー内の同じ位置 (または入力と同じ場所)
に置かれ、除外したファイルの数は標準エラーに表示します。終了ステータス: 0 すべ
て変換成功、1 一部失敗、2 使い方または設定の誤り、130 Ctrl+C で停止、143 または
129 SIGTERM または SIGHUP で中断 (一括変換は --resume 用に保存)。Ctrl+C で停止
した一括変換や自然に終わった一括変換は保存しません。
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine with FFmpeg</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>出力先のフォルダーを選んでください</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> 出力フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>この FFmpeg のファイルは存在しません。</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>フォルダーを新しく作りますか?</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>変換プロセスの作成でエラーが発生しました!</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> は使用中の可能性があります。変換に失敗しました!</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>出力形式を選んでください!</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>入力したパラメーターを確認してください!</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>の変換に失敗しました。</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>システムバスが応答しません。</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>開くためのプログラムがシグナル %1 で終了しました</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>開くためのプログラムが設定されていません</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>開くためのプログラムが失敗しました</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>開くためのプログラムがステータス %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 はリンクです</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 の所有者はユーザー %3 ではなくユーザー %2 です</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>%1 のモードは 0700 ではなく %2 です</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>多重起動の確認なしで動作します: %1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1。チャンネルは %2 にあります</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 は別のユーザーが使用中です。引き継ぎます</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>%1 で待ち受けできません: %2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>実行中のインスタンスにすべてのファイルを渡せませんでした</translation>
    </message>
</context>
</TS>
