<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- What check_ts_texts.py must find: six problems, no more. -->
<TS version="2.1" language="en_GB" sourcelanguage="hu_HU">
<context>
    <!-- A catch-all: no class. -->
    <name>Frame</name>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Megtelt a lemez.</source>
        <translation>The disk is full.</translation>
    </message>
</context>
<context>
    <!-- A plain struct nobody names as a context: a QT_TR_NOOP lupdate misread. -->
    <name>FrameRow</name>
    <message>
        <source>Beállítás</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <!-- A law's core, named on purpose. -->
    <name>BuffonDemo</name>
    <message>
        <source>Leejtések száma = %1</source>
        <translation>Drops = %1</translation>
    </message>
</context>
<context>
    <name>SampleWindow</name>
    <message>
        <!-- The heading alone, its values glued after it. -->
        <source>minta:</source>
        <translation>sample:</translation>
    </message>
    <message>
        <source> elemszáma = %1</source>
        <translation>, size = %1</translation>
    </message>
    <message>
        <source>Binomiális eloszlású minta </source>
        <translation>Binomial sample</translation>
    </message>
    <message>
        <!-- Whole: the caption beside its field, with the note that says so. -->
        <source>mintaelemek száma =</source>
        <extracomment>The caption left of the sample size&apos;s field</extracomment>
        <translation>sample size =</translation>
    </message>
    <message>
        <source>minta:
 
%1</source>
        <translation>sample:
 
%1</translation>
    </message>
    <message>
        <source>Lehetséges értékek:
%1</source>
        <translation>Possible values:
%1</translation>
    </message>
</context>
</TS>
