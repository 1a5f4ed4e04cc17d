<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Nolvar</name>
    <message numerus="yes">
        <source>%n snippets</source>
        <translation>
            <numerusform>%n сниппет</numerusform>
            <numerusform>%n сниппета</numerusform>
            <numerusform>%n сниппетов</numerusform>
        </translation>
    </message>
</context>
</TS>
