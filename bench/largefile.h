#pragma once

#include "settings/programfolder.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// A program folder, for the life of the object, holding a command file of
// count commands with two keymaps each.
class LargeFile
{
public:
    explicit LargeFile(int count)
    {
        ProgramFolder::setOverride(m_dir.path());
        QByteArray text =
            "\r\n[Contexts]\r\nContextsNb=11\r\n\r\n[Commands]\r\nCommandsNb=500\r\n\r\n";
        for (int i = 1; i <= count; ++i) {
            text += "[Cmd" + QByteArray::number(i) + "]\r\nName=Command_number_"
                + QByteArray::number(i)
                + "\r\nCtxt=1\r\nKey0=0x41,c,\"CTRL A\"\r\nKey1=0x70,,\"F1\"\r\n\r\n";
        }
        // A file that is not written whole shows as "the file was not read whole".
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    ~LargeFile() { ProgramFolder::setOverride(QString()); }
    LargeFile(const LargeFile &) = delete;
    LargeFile &operator=(const LargeFile &) = delete;

    QString path() const { return m_dir.filePath(QStringLiteral("commands_xx.cfg")); }

private:
    QTemporaryDir m_dir;
};
