#pragma once

#include <QCryptographicHash>
#include <QFileInfo>
#include <QString>
#include <QStringView>

// How a save names its temporary files, on every system: a lead (".tolvane-"),
// the file name of the file being saved, the id of the process saving it and
// a random part: ".tolvane-commands_en.cfg-4711-k3x9q2.tmp". The name is all
// a later save has to tell its own leftovers from the player's files, so it is
// read back strictly: anything that does not match in every part is not ours.
namespace TemporaryNames {

// The part of the name that names the owner: its file name, or for a very
// long one its beginning and a digest of the whole, so that the temporary's
// name stays within the 255 bytes a file system allows.
inline QString ownerKey(const QString &owner)
{
    const QString name = QFileInfo(owner).fileName();
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= 120)
        return name;
    QString start = name.left(40);
    if (start.back().isHighSurrogate())
        start.chop(1);
    return start + u'~'
        + QString::fromLatin1(
               QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex().left(16));
}

inline QString make(const QString &folder, QLatin1String lead, const QString &owner, qint64 process,
                    quint64 random)
{
    return folder + u'/' + QString(lead) + ownerKey(owner) + u'-' + QString::number(process) + u'-'
        + QString::number(random, 36) + QStringLiteral(".tmp");
}

// The process id in fileName when it names a temporary of owner; -1 for any
// other name, a temporary of another file included. The key is followed by
// exactly "-digits-letters.tmp", so the temporaries of "a.cfg" are never
// taken for those of "a.cfg-1" or the other way round.
inline qint64 processOf(const QString &fileName, QLatin1String lead, const QString &owner,
                        Qt::CaseSensitivity sensitivity)
{
    const QString prefix = QString(lead) + ownerKey(owner) + u'-';
    const QLatin1String suffix(".tmp");
    if (fileName.size() <= prefix.size() + suffix.size()
        || !fileName.startsWith(prefix, sensitivity) || !fileName.endsWith(suffix, sensitivity))
        return -1;
    const QStringView rest = QStringView(fileName).sliced(
        prefix.size(), fileName.size() - prefix.size() - suffix.size());
    const qsizetype dash = rest.indexOf(u'-');
    if (dash <= 0 || dash > 18 || dash == rest.size() - 1)
        return -1;
    for (const QChar c : rest.first(dash)) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    for (const QChar c : rest.sliced(dash + 1)) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return -1;
    }
    return rest.first(dash).toLongLong();
}

} // namespace TemporaryNames
