<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppSettingsEditorModel</name>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n sample saved.</numerusform>
            <numerusform>%n samples saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar quits as soon as the dictation under way has been delivered, or after %n second at the latest.</numerusform>
            <numerusform>Nolvar quits as soon as the dictation under way has been delivered, or after %n seconds at the latest.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>word</numerusform>
            <numerusform>words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n dictionary suggestion to review</numerusform>
            <numerusform>%n dictionary suggestions to review</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n thing I’d like to learn</numerusform>
            <numerusform>%n things I’d like to learn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n alias</numerusform>
            <numerusform>%n aliases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n row will be left out: its trigger is in your snippets already or comes earlier in this file.</numerusform>
            <numerusform>%n rows will be left out: their trigger is in your snippets already or comes earlier in this file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n row will be left out: its term is in your dictionary already or comes earlier in this file.</numerusform>
            <numerusform>%n rows will be left out: their term is in your dictionary already or comes earlier in this file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>day</numerusform>
            <numerusform>days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n char</numerusform>
            <numerusform>%n chars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Fire in %n app</numerusform>
            <numerusform>Fire in %n apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n char</numerusform>
            <numerusform>%n chars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n partial transcript</numerusform>
            <numerusform>%n partial transcripts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n audio buffer</numerusform>
            <numerusform>%n audio buffers</numerusform>
        </translation>
    </message>
</context>
</TS>
