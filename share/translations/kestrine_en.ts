<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kestrine::BatchTexts</name>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n file converted</numerusform>
            <numerusform>%n files converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n failed</source>
        <extracomment>%1 says how many files converted: &quot;3 files converted, 1 failed&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n failed</numerusform>
            <numerusform>%1, %n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file(s)</source>
        <translation>
            <numerusform>Converting %n file</numerusform>
            <numerusform>Converting %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</source>
        <extracomment>%1 is the date and time of the interruption, in the user&apos;s short form.</extracomment>
        <translation>
            <numerusform>%n file of a batch that was interrupted on %1 was not converted. Convert it now?</numerusform>
            <numerusform>%n files of a batch that was interrupted on %1 were not converted. Convert them now?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</source>
        <extracomment>%1 is the date and time of the interruption; the command is typed as it stands.</extracomment>
        <translation>
            <numerusform>%n file of a batch that was interrupted on %1 was not converted; &quot;kestrine-cli --resume&quot; converts it.</numerusform>
            <numerusform>%n files of a batch that was interrupted on %1 were not converted; &quot;kestrine-cli --resume&quot; converts them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not video or audio were left out.</source>
        <translation>
            <numerusform>%n file that is not video or audio was left out.</numerusform>
            <numerusform>%n files that are not video or audio were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finding files: %n found</source>
        <translation>
            <numerusform>Finding files: %n found</numerusform>
            <numerusform>Finding files: %n found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::TfrmWhenDone</name>
    <message numerus="yes">
        <source>The computer will be powered off in %n second(s).</source>
        <translation>
            <numerusform>The computer will be powered off in %n second.</numerusform>
            <numerusform>The computer will be powered off in %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer will be suspended in %n second(s).</source>
        <translation>
            <numerusform>The computer will be suspended in %n second.</numerusform>
            <numerusform>The computer will be suspended in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrine::cli</name>
    <message numerus="yes">
        <source>suspending in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>suspending in %n s (Ctrl+C cancels)</numerusform>
            <numerusform>suspending in %n s (Ctrl+C cancels)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>powering off in %n s (Ctrl+C cancels)</source>
        <translation>
            <numerusform>powering off in %n s (Ctrl+C cancels)</numerusform>
            <numerusform>powering off in %n s (Ctrl+C cancels)</numerusform>
        </translation>
    </message>
</context>
</TS>
