<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>common</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is %1, but the file holds only %n question record(s)</source>
        <translation>
            <numerusform>is %1, but the file holds only %n question record</numerusform>
            <numerusform>is %1, but the file holds only %n question records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizlesson</name>
    <message numerus="yes">
        <source>%1: ready for the runner: %2 (%n warning(s))</source>
        <translation>
            <numerusform>%1: ready for the runner: %2 (%n warning)</numerusform>
            <numerusform>%1: ready for the runner: %2 (%n warnings)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>runner</name>
    <message numerus="yes">
        <source>PRACTICE OF %n MISSED QUESTION(S)</source>
        <translation>
            <numerusform>PRACTICE OF %n MISSED QUESTION</numerusform>
            <numerusform>PRACTICE OF %n MISSED QUESTIONS</numerusform>
        </translation>
    </message>
</context>
</TS>
