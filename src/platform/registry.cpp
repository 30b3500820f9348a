// The file is JSON: an object for each key, named by the key's whole path. An integer is a number, a text a
// string, and a binary value {"hex": "…"}.
#include "platform/registry.h"

#include "platform/failure.h"
#include "platform/qt_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <fmt/core.h>
#include <signal.h>

#include <cerrno>

namespace mv::platform {

namespace {

constexpr int kLockWaitMs = 5000;

QString FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/morvat/registry.json";
}

[[noreturn]] void FailToWrite(const std::string& cause)
{
    throw Error(fmt::format("Ayarlar yazılamadı: {}: {}", FileName().toStdString(), cause));
}

[[noreturn]] void FailToWrite(const QFileDevice& file)
{
    FailToWrite(FailureCause(file.errorString().toStdString(), "Dosyaya yazılamadı."));
}

[[noreturn]] void FailToLock(const QLockFile& lock)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        FailToWrite("Dosya başka bir program tarafından kilitlenmiş.");
    // Qt tells a read-only disk as a want of permission, and the lock's failure, if any, in errno.
    case QLockFile::PermissionError:
        FailToWrite(FailureCause(errno == EROFS ? EROFS : EACCES));
    default:
        FailToWrite(FailureCause(errno != 0 ? errno : EIO));
    }
}

void RequireFolder()
{
    std::error_code failure;
    std::filesystem::create_directories(QFileInfo(FileName()).path().toStdString(), failure);
    if (failure)
        FailToWrite(FailureCause(failure.value()));
}

bool IsRunningHere(qint64 pid, const QString& machine)
{
    return machine != QSysInfo::machineHostName() || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// While it removes the lock of a program that ended without removing it, a program holds a lock on that removal,
// named after the lock with ".rmlock". When it is killed then, that one stays, and each program that later finds
// the lock held removes it by taking another one, which may stay in turn.
void RemoveAbandonedLocks()
{
    const QFileInfo file(FileName());
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList({file.fileName() + ".lock.rmlock*"}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        QLockFile lock(path);
        qint64 pid = 0;
        QString machine, program;
        const bool named = lock.getLockInfo(&pid, &machine, &program);
        const bool old =
            QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) > lock.staleLockTime();
        if (named ? !IsRunningHere(pid, machine) : old)
            QFile::remove(path);
    }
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
    if (QFile damaged(FileName()); !damaged.rename(aside))
        FailToWrite(damaged);
}

void Store(const QJsonObject& keys)
{
    QSaveFile file(FileName());
    if (!file.open(QFile::WriteOnly) || file.write(QJsonDocument(keys).toJson()) < 0 || !file.commit())
        FailToWrite(file);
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
    RequireFolder();
    RemoveAbandonedLocks();
    QLockFile lock(FileName() + ".lock");
    if (!lock.tryLock(kLockWaitMs))
        FailToLock(lock);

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
