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
