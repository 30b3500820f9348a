<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>mvcontrol</name>
    <message>
        <source>Kontrol Fonksiyonları</source>
        <translation>Control Functions</translation>
    </message>
    <message>
        <source>%s Bulunamadı. Birim dönüşümleri yapılamaz.</source>
        <translation>%s is missing, so units are not converted.</translation>
    </message>
</context>
</TS>
