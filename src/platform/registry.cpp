// The file is JSON: an object for each key, named by the key's whole path. An integer is a number, a text a
// string, and a binary value {"hex": "…"}.
#include "platform/registry.h"

#include "platform/qt_text.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace mv::platform {

namespace {

constexpr int kLockWaitMs = 5000;

QString FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/morvat/registry.json";
}

[[noreturn]] void FailToWrite()
{
    throw Error("Ayarlar yazılamadı: " + FileName().toStdString());
}

// Nothing when the file is there but cannot be read or understood.
std::optional<QJsonObject> Load()
{
    QFile file(FileName());
    if (!file.exists())
        return QJsonObject();
    const QJsonDocument document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "");
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

void SetDamagedFileAside()
{
    QString aside = FileName() + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = FileName() + ".damaged" + QString::number(number);
    if (!QFile::rename(FileName(), aside))
        FailToWrite();
}

void Store(const QJsonObject& keys)
{
    QSaveFile file(FileName());
    if (!file.open(QFile::WriteOnly) || file.write(QJsonDocument(keys).toJson()) < 0 || !file.commit())
        FailToWrite();
}

// A name keeps the spelling with which it was first written.
QString StoredName(const QJsonObject& object, std::string_view name)
{
    const QString wanted = ToQt(name);
    for (auto member = object.begin(); member != object.end(); ++member)
        if (member.key().compare(wanted, Qt::CaseInsensitive) == 0)
            return member.key();
    return wanted;
}

QJsonValue ToJson(const RegistryValue& value)
{
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        return *integer;
    if (const auto* text = std::get_if<std::string>(&value))
        return ToQt(*text);
    return QJsonObject{
        {"hex", QString::fromLatin1(QByteArrayView(std::get<Binary>(value)).toByteArray().toHex())}};
}

std::optional<RegistryValue> FromJson(const QJsonValue& json)
{
    if (json.isDouble() && json.toInt() == json.toDouble())
        return json.toInt();
    if (json.isString())
        return json.toString().toStdString();
    if (!json["hex"].isString())
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(json["hex"].toString().toLatin1());
    const auto view = std::as_bytes(std::span(bytes.data(), bytes.size()));
    return Binary(view.begin(), view.end());
}

// An undefined value deletes.
void Change(std::string_view path, std::string_view name, const QJsonValue& value)
{
    QDir().mkpath(QFileInfo(FileName()).path());
    QLockFile lock(FileName() + ".lock");
    if (!lock.tryLock(kLockWaitMs))
        FailToWrite();

    const std::optional<QJsonObject> loaded = Load();
    if (!loaded)
        SetDamagedFileAside();
    QJsonObject keys = loaded.value_or(QJsonObject());

    const QString keyName = StoredName(keys, path);
    QJsonObject values = keys.value(keyName).toObject();
    values.insert(StoredName(values, name), value);
    keys.insert(keyName, values);
    Store(keys);
}

} // namespace

RegistryKey RegistryKey::SubKey(std::string_view name) const
{
    return RegistryKey((path_ + '\\').append(name));
}

std::optional<RegistryValue> RegistryKey::Read(std::string_view name) const
{
    const QJsonObject keys = Load().value_or(QJsonObject());
    const QJsonObject values = keys.value(StoredName(keys, path_)).toObject();
    return FromJson(values.value(StoredName(values, name)));
}

void RegistryKey::Write(std::string_view name, const RegistryValue& value) const
{
    if (Read(name) != value)
        Change(path_, name, ToJson(value));
}

void RegistryKey::Delete(std::string_view name) const
{
    if (Read(name))
        Change(path_, name, QJsonValue::Undefined);
}

std::filesystem::path RegistryFile()
{
    return FileName().toStdString();
}

} // namespace mv::platform
