<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>О программе Kestrine</translation>
    </message>
    <message>
        <source>Version: 1.1   Build 20130125</source>
        <translation>Версия: 1.1   Сборка 20130125</translation>
    </message>
    <message>
        <source>Email: support@kestrine.example</source>
        <translation>Почта: support@kestrine.example</translation>
    </message>
    <message>
        <source>Opens the product home page</source>
        <translation>Открывает сайт программы</translation>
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
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>%v%</source>
        <extracomment>%v is the progress of the file in percent</extracomment>
        <translation>%v%</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Прошло: </translation>
    </message>
    <message>
        <source>Time estimated: </source>
        <translation>Осталось: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Home Page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Convert video files between with FFmpeg</source>
        <translation>Конвертация видео и аудио с помощью FFmpeg</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Обновления…</translation>
    </message>
    <message>
        <source>1. Click &apos;Output Format:&apos; combobox to choose an output format.</source>
        <translation>1. Нажмите «Формат:», чтобы выбрать выходной формат.</translation>
    </message>
    <message>
        <source>2. Click &apos;Convert...&apos; button to select one or more files and start converting.</source>
        <translation>2. Нажмите «Начать…», чтобы выбрать файлы и начать конвертацию.</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>&apos;Ctrl + P&apos; to popup the profile list</source>
        <translation>«Ctrl + P» открывает список профилей</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Папка вывода:</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Select folder for output files</source>
        <translation>Выбрать папку для выходных файлов</translation>
    </message>
    <message>
        <source>Same as the input file</source>
        <translation>Как у исходного файла</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Click to popup the menu</source>
        <translation>Нажмите, чтобы открыть меню</translation>
    </message>
    <message>
        <source>Click to popup the menu (Ctrl + A)</source>
        <translation>Нажмите, чтобы открыть меню (Ctrl + A)</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Начать…</translation>
    </message>
    <message>
        <source>Select one or more video files and start converting</source>
        <translation>Выбрать один или несколько видеофайлов и начать конвертацию</translation>
    </message>
    <message>
        <source>Show Files...</source>
        <translation>Файлы…</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Открыть папку назначения</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the software</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Открыть меню профилей</translation>
    </message>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine с FFmpeg</translation>
    </message>
</context>
<context>
    <name>TfrmManualConvert</name>
    <message>
        <source>Manual conversion</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>Please input the command line and output file extension:</source>
        <translation>Введите командную строку и расширение выходного файла:</translation>
    </message>
    <message>
        <source>The software will use the following (Read Only):</source>
        <translation>Программа выполнит следующее (только чтение):</translation>
    </message>
    <message>
        <source>-i = Input file (%1 it&apos;s the file selected)</source>
        <translation>-i = исходный файл (%1 — выбранный файл)</translation>
    </message>
    <message>
        <source>-s = Video size (Width x Height)</source>
        <translation>-s = размер кадра (ширина x высота)</translation>
    </message>
    <message>
        <source>-r = Video frame rate (Fps)</source>
        <translation>-r = частота кадров (к/с)</translation>
    </message>
    <message>
        <source>-b = Video bitrate (b/s)</source>
        <translation>-b = битрейт видео (бит/с)</translation>
    </message>
    <message>
        <source>-ar = Audio sample rate (Hz)</source>
        <translation>-ar = частота дискретизации звука (Гц)</translation>
    </message>
    <message>
        <source>-ab = Audio bitrate (b/s)</source>
        <translation>-ab = битрейт звука (бит/с)</translation>
    </message>
    <message>
        <source>-ac = Audio channels (1 mono, 2 stereo)</source>
        <translation>-ac = каналы звука (1 моно, 2 стерео)</translation>
    </message>
    <message>
        <source>%1.xxx = Output file (.xxx the format to convert!)</source>
        <translation>%1.xxx = выходной файл (.xxx — нужный формат)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Command Line (no -i or output file):</source>
        <translation>Командная строка (без -i и вывода):</translation>
    </message>
    <message>
        <source>Output File Extension (no &quot;.&quot;)</source>
        <translation>Расширение (без «.»)</translation>
    </message>
</context>
<context>
    <name>TfrmUseFFmpeg</name>
    <message>
        <source>Use another FFmpeg</source>
        <translation>Другой FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Сброс</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Select FFmpeg path</source>
        <translation>Путь к FFmpeg</translation>
    </message>
    <message>
        <source>Browser...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Don&apos;t use it</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>kestrine::BatchTexts</name>
    <message>
        <source>The output would be the input file itself; FFmpeg would destroy it.</source>
        <translation>Выходным файлом стал бы сам исходный файл; FFmpeg уничтожил бы его.</translation>
    </message>
    <message>
        <source>The existing output file was kept (not overwritten).</source>
        <translation>Существующий выходной файл сохранён (не перезаписан).</translation>
    </message>
    <message>
        <source>The output file is in use.</source>
        <translation>Выходной файл занят.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>Not converted: FFmpeg could not be started.</source>
        <translation>Не преобразован: не удалось запустить FFmpeg.</translation>
    </message>
    <message>
        <source>It is not a media file FFmpeg can read, or it is damaged.</source>
        <translation>Это не медиафайл, который может прочитать FFmpeg, или он повреждён.</translation>
    </message>
    <message>
        <source>FFmpeg cannot decode what the file holds: it does not know its compression.</source>
        <translation>FFmpeg не может декодировать содержимое файла: ему неизвестен кодек.</translation>
    </message>
    <message>
        <source>The file has no stream that this profile can convert.</source>
        <translation>В файле нет потока, который этот профиль может преобразовать.</translation>
    </message>
    <message>
        <source>The file has no sound.</source>
        <translation>В файле нет звука.</translation>
    </message>
    <message>
        <source>The file has no picture.</source>
        <translation>В файле нет изображения.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks an encoder that the profile asks for.</source>
        <translation>В этом FFmpeg нет кодировщика, который требует профиль.</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder.</source>
        <translation>В этом FFmpeg нет кодировщика «%1».</translation>
    </message>
    <message>
        <source>This FFmpeg has no &quot;%1&quot; encoder and no other %2 encoder to use instead.</source>
        <extracomment>%1 names the encoder, %2 the format it writes (&quot;AAC&quot;, &quot;MP3&quot;).</extracomment>
        <translation>В этом FFmpeg нет кодировщика «%1» и нет другого кодировщика %2 на замену.</translation>
    </message>
    <message>
        <source>Too many parts of the input could not be decoded (FFmpeg&apos;s exit status 69). What FFmpeg converted was kept; it may have gaps.</source>
        <translation>Слишком много частей исходного файла не удалось декодировать (код завершения FFmpeg 69). То, что FFmpeg преобразовал, сохранено; в нём могут быть пропуски.</translation>
    </message>
    <message>
        <source>The input seems cut short or damaged: FFmpeg read about %1% of its length. What FFmpeg converted was kept; the rest is missing.</source>
        <extracomment>%1 is a percentage, followed by &quot;%&quot;.</extracomment>
        <translation>Исходный файл, похоже, обрезан или повреждён: FFmpeg прочитал около %1% его длительности. То, что FFmpeg преобразовал, сохранено; остального нет.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The output folder cannot be written.</source>
        <translation>Нет права записи в папку вывода.</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Папка вывода не существует.</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>Не удаётся создать выходной файл.</translation>
    </message>
    <message>
        <source>A file of the output&apos;s name appeared during the conversion; it was kept.</source>
        <translation>Во время конвертации появился файл с именем выходного; он сохранён.</translation>
    </message>
    <message>
        <source>The finished output could not be given its name.</source>
        <translation>Не удалось дать готовому файлу его имя.</translation>
    </message>
    <message>
        <source>Reading FFmpeg&apos;s output failed.</source>
        <translation>Не удалось прочитать вывод FFmpeg.</translation>
    </message>
    <message>
        <source>FFmpeg was ended by %1.</source>
        <extracomment>%1 names the signal: &quot;SIGKILL&quot;.</extracomment>
        <translation>FFmpeg завершён сигналом %1.</translation>
    </message>
    <message>
        <source>The output reached the file size limit (as on a full disk).</source>
        <translation>Выходной файл достиг предельного размера (как при заполненном диске).</translation>
    </message>
    <message>
        <source>FFmpeg ended without converting anything.</source>
        <translation>FFmpeg завершился, ничего не преобразовав.</translation>
    </message>
    <message>
        <source>FFmpeg ended with exit status %1.</source>
        <translation>FFmpeg завершился с кодом %1.</translation>
    </message>
    <message>
        <source>FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds the input&apos;s whole length.</source>
        <translation>FFmpeg не смог декодировать некоторые части исходного файла (код завершения 69), но выходной файл имеет полную длительность.</translation>
    </message>
    <message>
        <source>The file holds less than its header promises (%1 of %2); all it holds was converted.</source>
        <extracomment>Two lengths, minutes and seconds: &quot;(02:10 of 03:00)&quot;.</extracomment>
        <translation>В файле меньше, чем обещает заголовок (%1 из %2); всё, что в нём есть, преобразовано.</translation>
    </message>
    <message>
        <source>FFmpeg told of damage in the input; what it could decode was converted, to the end.</source>
        <translation>FFmpeg сообщил о повреждениях в исходном файле; всё, что удалось декодировать, преобразовано до конца.</translation>
    </message>
    <message>
        <source>This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a simpler curve, and its colours may be off.</source>
        <translation>В этом FFmpeg нет фильтра zscale или tonemap: HDR-изображение переведено в SDR по более простой кривой, цвета могут быть неточными.</translation>
    </message>
    <message>
        <source>FFmpeg: %1</source>
        <extracomment>Above a line of FFmpeg&apos;s own output, which stays as FFmpeg wrote it (English).</extracomment>
        <translation>FFmpeg: %1</translation>
    </message>
    <message>
        <source>Error on STDIN pipe creation : </source>
        <extracomment>Each of the three is followed directly by the system&apos;s error number.</extracomment>
        <translation>Ошибка создания канала STDIN: </translation>
    </message>
    <message>
        <source>Error on STDOUT pipe creation : </source>
        <translation>Ошибка создания канала STDOUT: </translation>
    </message>
    <message>
        <source>Error on STDERR pipe creation : </source>
        <translation>Ошибка создания канала STDERR: </translation>
    </message>
    <message>
        <source>Converted, with notes in the details: %1</source>
        <extracomment>%1 lists the names of the files, separated by &quot;, &quot;.</extracomment>
        <translation>Преобразовано, с замечаниями в подробностях: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n файл преобразован</numerusform>
            <numerusform>%n файла преобразовано</numerusform>
            <numerusform>%n файлов преобразовано</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n с ошибкой</numerusform>
            <numerusform>%1, %n с ошибкой</numerusform>
            <numerusform>%1, %n с ошибкой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>Конвертация %n файла</numerusform>
            <numerusform>Конвертация %n файлов</numerusform>
            <numerusform>Конвертация %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, file conversion failed.</source>
        <extracomment>%1 lists the names of the files that failed, separated by &quot;, &quot;.</extracomment>
        <translation>%1: не удалось преобразовать.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%n файл пакета, прерванного %1, не был преобразован. Преобразовать его сейчас?</numerusform>
            <numerusform>%n файла пакета, прерванного %1, не были преобразованы. Преобразовать их сейчас?</numerusform>
            <numerusform>%n файлов пакета, прерванного %1, не были преобразованы. Преобразовать их сейчас?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%n файл пакета, прерванного %1, не был преобразован; «kestrine-cli --resume» преобразует его.</numerusform>
            <numerusform>%n файла пакета, прерванного %1, не были преобразованы; «kestrine-cli --resume» преобразует их.</numerusform>
            <numerusform>%n файлов пакета, прерванного %1, не были преобразованы; «kestrine-cli --resume» преобразует их.</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch could not be recorded (%1); after a crash it cannot be taken up.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось записать сведения о пакете (%1); после сбоя его нельзя будет продолжить.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Converting files</source>
        <translation>Конвертация файлов</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>%n файл, не являющийся видео или аудио, пропущен.</numerusform>
            <numerusform>%n файла, не являющихся видео или аудио, пропущены.</numerusform>
            <numerusform>%n файлов, не являющихся видео или аудио, пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось прочитать папку %1 (%2).</translation>
    </message>
    <message>
        <source>No video or audio file was found.</source>
        <translation>Не найдено ни одного видео- или аудиофайла.</translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>Поиск файлов: найден %n</numerusform>
            <numerusform>Поиск файлов: найдено %n</numerusform>
            <numerusform>Поиск файлов: найдено %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all. Convert the rest now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>Пакет, прерванный %1 во время поиска файлов в его папках, преобразовал не все файлы. Преобразовать остальные сейчас?</translation>
    </message>
    <message>
        <source>a batch that was interrupted on %1 while it was still finding the files in its folders did not convert them all; &quot;kestrine-cli --resume&quot; converts the rest.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>пакет, прерванный %1 во время поиска файлов в его папках, преобразовал не все файлы; «kestrine-cli --resume» преобразует остальные.</translation>
    </message>
</context>
<context>
    <name>kestrine::Catalogue</name>
    <message>
        <source>General Audio Format</source>
        <translation>Основные аудиоформаты</translation>
    </message>
    <message>
        <source>AC3 - Dolby Digital AC-3</source>
        <translation>AC3 - Dolby Digital AC-3</translation>
    </message>
    <message>
        <source>M4A - MPEG4 Audio</source>
        <translation>M4A - Аудио MPEG-4</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio</source>
        <translation>MP3 - Аудио MPEG Layer-3</translation>
    </message>
    <message>
        <source>OGG - Ogg Vobis Audio</source>
        <translation>OGG - Аудио Ogg Vorbis</translation>
    </message>
    <message>
        <source>WAV - Waveform Audio</source>
        <translation>WAV - Аудио Waveform</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio</source>
        <translation>WMA - Windows Media Audio</translation>
    </message>
    <message>
        <source>General Video Format</source>
        <translation>Основные видеоформаты</translation>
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
        <translation>Видео 3GP</translation>
    </message>
    <message>
        <source>3GP - Mobile High Quality (H263, 15 fps, 352x288; AAC)</source>
        <translation>3GP - для телефона, высокое качество (H263, 15 fps, 352x288; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Standart Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - для телефона, стандартное качество (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Balanced Quality (H263, 12 fps, 176x144; AAC)</source>
        <translation>3GP - для телефона, сбалансированное качество (H263, 12 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>3GP - Mobile Economy Quality (H263, 10 fps, 128x96; AAC)</source>
        <translation>3GP - для телефона, экономичное качество (H263, 10 fps, 128x96; AAC)</translation>
    </message>
    <message>
        <source>Apple iPad</source>
        <translation>Apple iPad</translation>
    </message>
    <message>
        <source>iPad - MPEG-4 Video (24 fps, 640x480, 1.8MBit; AAC)</source>
        <translation>iPad - Видео MPEG-4 (24 fps, 640x480, 1.8MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 480p TV Out (25 fps, 640x480, 2.0MBit; AAC)</source>
        <translation>iPad - Видео H.264 для ТВ-выхода 480p (25 fps, 640x480, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 576p TV Out (30 fps, 720x576, 2.0MBit; AAC)</source>
        <translation>iPad - Видео H.264 для ТВ-выхода 576p (30 fps, 720x576, 2.0MBit; AAC)</translation>
    </message>
    <message>
        <source>iPad - H.264 Video for 720p TV Out (30 fps, 1280x720, 3.5MBit; AAC)</source>
        <translation>iPad - Видео H.264 для ТВ-выхода 720p (30 fps, 1280x720, 3.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPhone</source>
        <translation>Apple iPhone</translation>
    </message>
    <message>
        <source>iPhone - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPhone - Высокое качество (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPhone - Стандартное качество (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPhone - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPhone - Экономичное качество (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Apple iPod</source>
        <translation>Apple iPod</translation>
    </message>
    <message>
        <source>iPod - Highest Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>iPod - Наилучшее качество (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - High Quality (H264, 30 fps, 480x320, 2.5MBit; AAC)</source>
        <translation>iPod Touch - Высокое качество (H264, 30 fps, 480x320, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>iPod Touch - Стандартное качество (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Touch - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Touch - Экономичное качество (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Classic - Высокое качество (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Classic - Стандартное качество (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Classic - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Classic - Экономичное качество (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - High Quality (H264, 30 fps, 320x240, 2.5MBit; AAC)</source>
        <translation>iPod Nano - Высокое качество (H264, 30 fps, 320x240, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Standard Quality (H264, 24 fps, 320x240, 1MBit; AAC)</source>
        <translation>iPod Nano - Стандартное качество (H264, 24 fps, 320x240, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod Nano - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>iPod Nano - Экономичное качество (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - High Quality (MPEG4, 30 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Высокое качество (MPEG4, 30 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Standard Quality (MPEG4, 24 fps, 320x240; AAC)</source>
        <translation>iPod 5G - Стандартное качество (MPEG4, 24 fps, 320x240; AAC)</translation>
    </message>
    <message>
        <source>iPod 5G - Economy Quality (MPEG4, 15 fps, 176x144; AAC)</source>
        <translation>iPod 5G - Экономичное качество (MPEG4, 15 fps, 176x144; AAC)</translation>
    </message>
    <message>
        <source>Apple TV</source>
        <translation>Apple TV</translation>
    </message>
    <message>
        <source>Apple TV - High Quality (H264, 24 fps, 1280x720, 5Mbit; AAC)</source>
        <translation>Apple TV - Высокое качество (H264, 24 fps, 1280x720, 5Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Standard Quality (H264, 24 fps, 720x540, 2Mbit; AAC)</source>
        <translation>Apple TV - Стандартное качество (H264, 24 fps, 720x540, 2Mbit; AAC)</translation>
    </message>
    <message>
        <source>Apple TV - Economy Quality (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</source>
        <translation>Apple TV - Экономичное качество (MPEG4, 24 fps, 480x360, 1Mbit; AAC)</translation>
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
        <translation>AVI - XviD широкоэкранное (30 fps, 704x384, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)</source>
        <translation>AVI - XviD широкоэкранное анаморфное (30 fps, 640x272, 1.5MBit; MP3)</translation>
    </message>
    <message>
        <source>AVI - MS Compatible AVI (640x480, 1MBit; MP3)</source>
        <translation>AVI - AVI, совместимое с Microsoft (640x480, 1MBit; MP3)</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>BlackBerry - High Quality (H264, 30 fps, 640x480, 2.5MBit; AAC)</source>
        <translation>BlackBerry - Высокое качество (H264, 30 fps, 640x480, 2.5MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Standard Quality (H264, 24 fps, 480x320, 1.3MBit; AAC)</source>
        <translation>BlackBerry - Стандартное качество (H264, 24 fps, 480x320, 1.3MBit; AAC)</translation>
    </message>
    <message>
        <source>BlackBerry - Economy Quality (H264, 15 fps, 320x240, 0.5MBit; AAC)</source>
        <translation>BlackBerry - Экономичное качество (H264, 15 fps, 320x240, 0.5MBit; AAC)</translation>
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
        <translation>Creative Zen широкоэкранное</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Raw DV for NTSC Fullscreen</source>
        <translation>Несжатое DV для NTSC, 4:3</translation>
    </message>
    <message>
        <source>Raw DV for PAL Fullscreen</source>
        <translation>Несжатое DV для PAL, 4:3</translation>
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
        <translation>NTSC DVD широкоэкранное</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Fullscreen</source>
        <translation>NTSC DVD HQ 4:3</translation>
    </message>
    <message>
        <source>NTSC DVD HQ Widescreen</source>
        <translation>NTSC DVD HQ широкоэкранное</translation>
    </message>
    <message>
        <source>NTSC DVD Fast (LQ)</source>
        <translation>NTSC DVD быстро (низкое качество)</translation>
    </message>
    <message>
        <source>PAL DVD Fullscreen</source>
        <translation>PAL DVD 4:3</translation>
    </message>
    <message>
        <source>PAL DVD Widescreen</source>
        <translation>PAL DVD широкоэкранное</translation>
    </message>
    <message>
        <source>PAL DVD HQ Fullscreen</source>
        <translation>PAL DVD HQ 4:3</translation>
    </message>
    <message>
        <source>PAL DVD HQ Widescreen</source>
        <translation>PAL DVD HQ широкоэкранное</translation>
    </message>
    <message>
        <source>PAL DVD Fast (LQ)</source>
        <translation>PAL DVD быстро (низкое качество)</translation>
    </message>
    <message>
        <source>Flash Video Movie (*.flv)</source>
        <translation>Flash-видео (*.flv)</translation>
    </message>
    <message>
        <source>FLV - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>FLV - Обычное качество (320x240, 400 Kbit, моно)</translation>
    </message>
    <message>
        <source>FLV - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>FLV - Высокое качество (480x360, 760 Kbit, стерео)</translation>
    </message>
    <message>
        <source>FLV - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>FLV - Высокая чёткость (1280x720, 2 Mbit, стерео)</translation>
    </message>
    <message>
        <source>Google Android</source>
        <translation>Google Android</translation>
    </message>
    <message>
        <source>Google Android compatible video</source>
        <translation>Видео для Android</translation>
    </message>
    <message>
        <source>Google Android compatible video. Video bitrate: 480 kb/s</source>
        <translation>Видео для Android, битрейт видео 480 кбит/с</translation>
    </message>
    <message>
        <source>MP4 Mobile Phones</source>
        <translation>MP4 для мобильных телефонов</translation>
    </message>
    <message>
        <source>High Resolution (MPEG4, 25 fps, 640x360, 1Mit; AAC)</source>
        <translation>Высокое разрешение (MPEG4, 25 fps, 640x360, 1Mit; AAC)</translation>
    </message>
    <message>
        <source>High Quality (MPEG4, 15 fps, 320x240, 600KBit; AAC)</source>
        <translation>Высокое качество (MPEG4, 15 fps, 320x240, 600KBit; AAC)</translation>
    </message>
    <message>
        <source>Standard Quality (MPEG4, 15 fps, 176x144, 256KBit; AAC)</source>
        <translation>Стандартное качество (MPEG4, 15 fps, 176x144, 256KBit; AAC)</translation>
    </message>
    <message>
        <source>Balanced Quality (MPEG4, 12 fps, 176x144, 146KBit; AAC)</source>
        <translation>Сбалансированное качество (MPEG4, 12 fps, 176x144, 146KBit; AAC)</translation>
    </message>
    <message>
        <source>Economy Quality (MPEG4, 10 fps, 128x96, 119KBit; AAC)</source>
        <translation>Экономичное качество (MPEG4, 10 fps, 128x96, 119KBit; AAC)</translation>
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
        <translation>Nokia Nxx Video широкоэкранное</translation>
    </message>
    <message>
        <source>Nokia Nxx Video FullScreen</source>
        <translation>Nokia Nxx Video 4:3</translation>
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
        <translation>Palm широкоэкранное</translation>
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
        <translation>QuickTime видео H.264 (высокое качество)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (very high quality)</source>
        <translation>QuickTime видео H.264 (очень высокое качество)</translation>
    </message>
    <message>
        <source>QuickTime H.264 video (super high quality)</source>
        <translation>QuickTime видео H.264 (наилучшее качество)</translation>
    </message>
    <message>
        <source>ShockwaveFlash (*.swf)</source>
        <translation>ShockwaveFlash (*.swf)</translation>
    </message>
    <message>
        <source>SWF - Normal Quality (320x240, 400 Kbit, Mono)</source>
        <translation>SWF - Обычное качество (320x240, 400 Kbit, моно)</translation>
    </message>
    <message>
        <source>SWF - High Quality (480x360, 760 Kbit, Stereo)</source>
        <translation>SWF - Высокое качество (480x360, 760 Kbit, стерео)</translation>
    </message>
    <message>
        <source>SWF - High Definition (1280x720, 2 Mbit, Stereo)</source>
        <translation>SWF - Высокая чёткость (1280x720, 2 Mbit, стерео)</translation>
    </message>
    <message>
        <source>Sony Bravia</source>
        <translation>Sony Bravia</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 640x480</source>
        <translation>Sony Bravia MPEG-1 640x480</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 640x360</source>
        <translation>Sony Bravia MPEG-1 640x360</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 320x240</source>
        <translation>Sony Bravia MPEG-1 320x240</translation>
    </message>
    <message>
        <source>Sony Bravia mpeg1 320x180</source>
        <translation>Sony Bravia MPEG-1 320x180</translation>
    </message>
    <message>
        <source>Sony PS3</source>
        <translation>Sony PS3</translation>
    </message>
    <message>
        <source>PS3 - 720p Widescreen</source>
        <translation>PS3 - 720p широкоэкранное</translation>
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
        <translation>PSP - Наилучшее качество (H264, 30 fps, 480x272, 1.5MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Optimal Quality (H264, 24 fps, 368x208, 1MBit; AAC)</source>
        <translation>PSP - Оптимальное качество (H264, 24 fps, 368x208, 1MBit; AAC)</translation>
    </message>
    <message>
        <source>PSP - Economy Quality (H264, 15 fps, 368x208, 0.5MBit; AAC)</source>
        <translation>PSP - Экономичное качество (H264, 15 fps, 368x208, 0.5MBit; AAC)</translation>
    </message>
    <message>
        <source>Sony Walkman</source>
        <translation>Sony Walkman</translation>
    </message>
    <message>
        <source>Walkman - Xvid walkman (4:3)</source>
        <translation>Walkman - Xvid для Walkman (4:3)</translation>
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
        <translation>WMV2 общий</translation>
    </message>
    <message>
        <source>WMV for Web Use</source>
        <translation>WMV для интернета</translation>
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
        <translation>Ошибка чтения канала STDOUT: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Ошибка чтения канала STDERR: </translation>
    </message>
</context>
<context>
    <name>kestrine::Global</name>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
</context>
<context>
    <name>kestrine::Main</name>
    <message>
        <source>unknown option %1 is ignored</source>
        <translation>неизвестный параметр %1 пропущен</translation>
    </message>
    <message>
        <source>%1 is left out: the current folder is unknown</source>
        <translation>%1 пропущен: текущая папка неизвестна</translation>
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
        <translation>Использование: kestrine [ФАЙЛ...]
Конвертирует видео- и аудиофайлы с помощью FFmpeg. Указанные файлы
преобразуются по сохранённому профилю в сохранённую папку вывода, как если бы
их выбрали после «Начать…»; папка означает видео- и аудиофайлы в ней, и каждый
результат ложится на то же место внутри папки вывода. Если Kestrine уже запущен
на этом экране, он получает файлы и выходит на передний план.

  --help      показать эту справку и выйти
  --version   показать версию и выйти
  --          следующие слова — файлы, даже начинающиеся с «-»

Параметры Qt для оконной системы (-platform ИМЯ, -display ДИСПЛЕЙ...) тоже
принимаются.
</translation>
    </message>
</context>
<context>
    <name>kestrine::SettingsStore</name>
    <message>
        <source>Unable to write to </source>
        <extracomment>Followed directly by the path of the settings file.</extracomment>
        <translation>Не удаётся записать </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmMain</name>
    <message>
        <source>Profile list</source>
        <translation>Список профилей</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Файлов одновременно</translation>
    </message>
    <message>
        <source>Popup Profile Menu</source>
        <translation>Открыть меню профилей</translation>
    </message>
    <message>
        <source>Manual conversion</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>Asks for the insertion of parameters</source>
        <translation>Запрашивает параметры</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Сайт</translation>
    </message>
    <message>
        <source>&amp;Use another FFmpeg</source>
        <translation>&amp;Другой FFmpeg</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>Files at &amp;once</source>
        <translation>Файлов &amp;одновременно</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>&amp;По одному</translation>
    </message>
    <message>
        <source>&amp;2 at once</source>
        <translation>&amp;2 одновременно</translation>
    </message>
    <message>
        <source>&amp;4 at once</source>
        <translation>&amp;4 одновременно</translation>
    </message>
    <message>
        <source>&amp;All cores</source>
        <translation>&amp;Все ядра</translation>
    </message>
    <message>
        <source>When the batch ends</source>
        <translation>По окончании</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Ждущий режим</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>The computer could not be suspended.</source>
        <translation>Не удалось перевести компьютер в ждущий режим.</translation>
    </message>
    <message>
        <source>The computer could not be powered off.</source>
        <translation>Не удалось выключить компьютер.</translation>
    </message>
    <message>
        <source>Select one or more video files</source>
        <translation>Выберите один или несколько видеофайлов</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Convert a &amp;folder...</source>
        <translation>Преобразовать &amp;папку…</translation>
    </message>
    <message>
        <source>Select a folder to convert</source>
        <translation>Выберите папку для конвертации</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmManualConvert</name>
    <message>
        <source>A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION (the options between the input and the output, the extension without its dot). Otherwise type the options alone.</source>
        <translation>Команда целиком принимается только в таком виде: ffmpeg -i %1 ПАРАМЕТРЫ %1.РАСШИРЕНИЕ (параметры между входом и выходом, расширение без точки). Иначе введите только параметры.</translation>
    </message>
    <message>
        <source>The command line takes the options alone: &quot;-i %1&quot; for the input file and &quot;%1.&quot; with the extension for the output file are added to them.</source>
        <translation>В командную строку вводятся только параметры: «-i %1» для исходного файла и «%1.» с расширением для выходного добавляются к ним.</translation>
    </message>
    <message>
        <source>The output file extension cannot hold &quot;%1&quot; or &quot;/&quot;.</source>
        <translation>Расширение выходного файла не может содержать «%1» или «/».</translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>Компьютер выключится через %n секунду.</numerusform>
            <numerusform>Компьютер выключится через %n секунды.</numerusform>
            <numerusform>Компьютер выключится через %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>Компьютер перейдёт в ждущий режим через %n секунду.</numerusform>
            <numerusform>Компьютер перейдёт в ждущий режим через %n секунды.</numerusform>
            <numerusform>Компьютер перейдёт в ждущий режим через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message>
        <source>suspend cancelled</source>
        <translation>переход в ждущий режим отменён</translation>
    </message>
    <message>
        <source>power off cancelled</source>
        <translation>выключение отменено</translation>
    </message>
    <message>
        <source>the computer could not be suspended: %1</source>
        <extracomment>After it, the reason that the system gave.</extracomment>
        <translation>не удалось перевести компьютер в ждущий режим: %1</translation>
    </message>
    <message>
        <source>the computer could not be powered off: %1</source>
        <translation>не удалось выключить компьютер: %1</translation>
    </message>
    <message>
        <source>no (--overwrite no)</source>
        <extracomment>The answer given for the user; &quot;--overwrite no&quot; is the option, as typed.</extracomment>
        <translation>нет (--overwrite no)</translation>
    </message>
    <message>
        <source>%1%  elapsed %2  estimated %3</source>
        <extracomment>The progress line of one file: its percentage, then the time elapsed and the time still needed (&quot;00:42&quot;).</extracomment>
        <translation>%1%  прошло %2  осталось %3</translation>
    </message>
    <message>
        <source>%1 converting  %2%  elapsed %3  estimated %4</source>
        <extracomment>The progress line of several files at once: how many convert, the percentage of the whole batch, the time elapsed and the time still needed.</extracomment>
        <translation>%1 в работе  %2%  прошло %3  осталось %4</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>преобразован</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>ждущий режим через %n с (Ctrl+C — отмена)</numerusform>
            <numerusform>ждущий режим через %n с (Ctrl+C — отмена)</numerusform>
            <numerusform>ждущий режим через %n с (Ctrl+C — отмена)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>выключение через %n с (Ctrl+C — отмена)</numerusform>
            <numerusform>выключение через %n с (Ctrl+C — отмена)</numerusform>
            <numerusform>выключение через %n с (Ctrl+C — отмена)</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown profile &quot;%1&quot; (see kestrine-cli --list-profiles)</source>
        <extracomment>The profile as it was typed; the captions --profile takes are the English ones.</extracomment>
        <translation>неизвестный профиль «%1» (см. kestrine-cli --list-profiles)</translation>
    </message>
    <message>
        <source>no FFmpeg program there</source>
        <translation>там нет программы FFmpeg</translation>
    </message>
    <message>
        <source>ffmpeg was found neither beside kestrine-cli nor on PATH (install it, or name it with --ffmpeg PATH)</source>
        <translation>ffmpeg не найден ни рядом с kestrine-cli, ни в PATH (установите его или укажите через --ffmpeg ПУТЬ)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>--overwrite takes ask, yes or no, not &quot;%1&quot;</source>
        <translation>--overwrite принимает ask, yes или no, а не «%1»</translation>
    </message>
    <message>
        <source>--jobs takes a number of 1 or more, or auto, not &quot;%1&quot;</source>
        <translation>--jobs принимает число от 1 или auto, а не «%1»</translation>
    </message>
    <message>
        <source>--when-done takes nothing, suspend or poweroff, not &quot;%1&quot;</source>
        <translation>--when-done принимает nothing, suspend или poweroff, а не «%1»</translation>
    </message>
    <message>
        <source>--when-done-delay takes whole seconds from 0 to 3600, not &quot;%1&quot;</source>
        <translation>--when-done-delay принимает целое число секунд от 0 до 3600, а не «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>--profile is missing</source>
        <translation>не указан --profile</translation>
    </message>
    <message>
        <source>give either --output-dir DIR or --same-as-input</source>
        <translation>укажите --output-dir ПАПКА или --same-as-input</translation>
    </message>
    <message>
        <source>no files to convert</source>
        <translation>нет файлов для конвертации</translation>
    </message>
    <message>
        <source>interrupted; &quot;kestrine-cli --resume&quot; converts the files left.</source>
        <translation>прервано; «kestrine-cli --resume» преобразует оставшиеся файлы.</translation>
    </message>
    <message>
        <source>no interrupted batch to resume.</source>
        <translation>нет прерванного пакета для продолжения.</translation>
    </message>
    <message>
        <source>--resume takes the interrupted batch&apos;s own profile, folder, FFmpeg, jobs and files</source>
        <translation>--resume берёт профиль, папку, FFmpeg, число заданий и файлы из прерванного пакета</translation>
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
        <translation>Использование: kestrine-cli --profile ТЕКСТ (--output-dir ПАПКА |
                   --same-as-input)
                   [--ffmpeg ПУТЬ] [--overwrite ask|yes|no] [--jobs N|auto]
                   [--notices] [--no-inhibit] [--when-done suspend|poweroff]
                   [--when-done-delay СЕКУНДЫ] ФАЙЛ...
       kestrine-cli --resume [--overwrite ask|yes|no] [--notices] [--no-inhibit]
                   [--when-done suspend|poweroff] [--when-done-delay СЕКУНДЫ]
       kestrine-cli --print-command --profile ТЕКСТ (--output-dir ПАПКА |
                   --same-as-input) [--ffmpeg ПУТЬ] ФАЙЛ...
       kestrine-cli --list-profiles
       kestrine-cli --version

  --profile ТЕКСТ   название профиля (см. --list-profiles) или ручной профиль,
                    например «ffmpeg -i %1 -vn -ab 128k %1.mp3»
  --output-dir ПАПКА  записывать результаты в ПАПКУ
  --same-as-input   записывать каждый результат рядом с исходным файлом
  --ffmpeg ПУТЬ     программа FFmpeg для запуска (по умолчанию «ffmpeg» рядом с
                    kestrine-cli, иначе из PATH)
  --overwrite ...   если выходной файл существует: спросить в терминале (по
                    умолчанию) или отвечать yes или no для каждого файла
  --jobs N|auto     преобразовывать до N файлов одновременно (auto: по одному
                    на каждое доступное процессу ядро); по умолчанию 1, по
                    очереди
  --notices         выводить каждое уведомление: «progress PERCENT ELAPSED
                    ESTIMATED» или «done STATUS some|none»; при --jobs больше 1
                    строка заканчивается пробелом и исходным файлом
  --no-inhibit      разрешить компьютеру засыпать во время конвертации (по
                    умолчанию logind не даёт ему уснуть до конца пакета)
  --when-done ...   после пакета, завершившегося самостоятельно: перевести
                    компьютер в ждущий режим или выключить через logind после
                    обратного отсчёта в потоке ошибок, который отменяет Ctrl+C
                    (по умолчанию ничего)
  --when-done-delay СЕКУНДЫ
                    длительность отсчёта, от 0 до 3600 (по умолчанию 60)
  --print-command   вывести для каждого файла команду FFmpeg, которая была бы
                    запущена для нового выходного файла, в кавычках для
                    оболочки POSIX, по файлу на строку; ничего не запускается и
                    не спрашивается
  --resume          преобразовать файлы, которые не успел преобразовать
                    прерванный пакет kestrine-cli (завершённый сбоем,
                    отключением питания, SIGKILL, SIGTERM или SIGHUP), с
                    профилем, папкой, FFmpeg и числом одновременных файлов
                    этого пакета
  --list-profiles   вывести встроенные профили, по одному на строку: категория,
                    название, аргументы и расширение через табуляцию

Файлы преобразуются по очереди (или до N одновременно, запускаясь по порядку);
имена файлов с ошибкой выводятся в конце, в заданном порядке. ПАПКА означает
видео- и аудиофайлы в ней, в порядке файлового менеджера; каждый результат
ложится на то же место в одноимённой папке внутри папки вывода (или рядом с
исходным файлом), а число пропущенных файлов выводится в поток ошибок. Код
завершения: 0 всё преобразовано, 1 есть ошибки, 2 ошибка вызова или настройки,
130 остановлено клавишами Ctrl+C, 143 или 129 прервано сигналом SIGTERM или
SIGHUP (пакет сохраняется для --resume). Пакет, остановленный клавишами Ctrl+C
или завершившийся сам, не сохраняется.
</translation>
    </message>
</context>
<context>
    <name>kestrine::strings</name>
    <message>
        <source>Kestrine with FFmpeg</source>
        <translation>Kestrine с FFmpeg</translation>
    </message>
    <message>
        <source>Please select the directory to output</source>
        <translation>Выберите папку вывода</translation>
    </message>
    <message>
        <source> has existed,overite it?</source>
        <extracomment>After the path of the output file, which exists already. Yes overwrites it.</extracomment>
        <translation> уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source> the output directory does not exist.</source>
        <extracomment>After the folder&apos;s path and a comma.</extracomment>
        <translation> папка вывода не существует.</translation>
    </message>
    <message>
        <source>This FFmpeg.exe file does not exist.</source>
        <extracomment>After the path of the chosen FFmpeg and &quot;. &quot;, or alone.</extracomment>
        <translation>Этот файл FFmpeg не существует.</translation>
    </message>
    <message>
        <source>creates a new directory?</source>
        <extracomment>The second line of the question about a missing output folder. Yes creates it.</extracomment>
        <translation>Создать папку?</translation>
    </message>
    <message>
        <source>Error while creating convert process!</source>
        <extracomment>Followed directly by the system&apos;s error number.</extracomment>
        <translation>Ошибка при запуске конвертации!</translation>
    </message>
    <message>
        <source> may be used, convert process failed!</source>
        <extracomment>After the path of the output file.</extracomment>
        <translation> может быть занят, конвертация не удалась!</translation>
    </message>
    <message>
        <source>Please choose the output format!</source>
        <translation>Выберите выходной формат!</translation>
    </message>
    <message>
        <source>Please check the insertion of parameters!</source>
        <translation>Проверьте введённые параметры!</translation>
    </message>
    <message>
        <source>file conversion failed.</source>
        <extracomment>After the names of the files that failed, each followed by &quot;, &quot;.</extracomment>
        <translation>не удалось преобразовать.</translation>
    </message>
</context>
<context>
    <name>platform::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotifier</name>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>platform::Power</name>
    <message>
        <source>No system bus answers.</source>
        <translation>Системная шина не отвечает.</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>the program that opens it was ended by signal %1</source>
        <translation>программа, которая его открывает, завершена сигналом %1</translation>
    </message>
    <message>
        <source>no program is set to open it</source>
        <translation>не задана программа, чтобы его открыть</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>его не существует</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>программа, которая его открывает, завершилась с ошибкой</translation>
    </message>
    <message>
        <source>the program that opens it ended with status %1</source>
        <translation>программа, которая его открывает, завершилась с кодом %1</translation>
    </message>
</context>
<context>
    <name>platform::SingleInstance</name>
    <message>
        <source>%1 is a link</source>
        <translation>%1 — это ссылка</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 belongs to user %2, not to user %3</source>
        <translation>%1 принадлежит пользователю %2, а не %3</translation>
    </message>
    <message>
        <source>%1 has mode %2, not 0700</source>
        <translation>у %1 права %2, а не 0700</translation>
    </message>
    <message>
        <source>runs without the single-instance check: %1</source>
        <translation>работает без проверки единственного экземпляра: %1</translation>
    </message>
    <message>
        <source>%1; the channel is in %2</source>
        <translation>%1; канал находится в %2</translation>
    </message>
    <message>
        <source>%1 is held by another user; it is taken over</source>
        <translation>%1 занят другим пользователем; он будет перехвачен</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>не удаётся слушать %1: %2</translation>
    </message>
    <message>
        <source>the running instance could not be handed all files</source>
        <translation>не удалось передать все файлы запущенному экземпляру</translation>
    </message>
</context>
</TS>
