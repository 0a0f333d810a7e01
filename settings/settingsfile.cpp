#include "settings/settingsfile.h"

#include "model/textfile.h"
#include "settings/colorfile.h"
#include "settings/decimaltext.h"
#include "settings/options.h"
#include "settings/programfolder.h"

#include <QFile>

namespace {

// Deletes the file when its first line is not the version stamp. A missing
// file is fine; one that cannot be read, or has no first line, is kept.
FileResult validate(const QString &path)
{
    if (!QFile::exists(path))
        return FileResult::success();
    QStringList lines;
    if (const FileResult result = TextFile::readLines(path, lines); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    if (lines.isEmpty())
        return FileResult::failure(FileResult::describe(
            path, QStringLiteral("The file is empty, so its version line cannot be checked.")));
    if (lines.front() == Version)
        return FileResult::success();
    QFile file(path);
    if (!file.remove())
        return FileResult::failure(FileResult::describe(path, file.errorString()));
    return FileResult::success();
}

// A path holding a line break would spill onto the next line and shift every
// later setting; such a path is not stored at all. The empty line is what
// the reader takes for "no path": the next start asks for the command file,
// or shows the default picture, and keeps the nationality and background.
QString oneLineOrEmpty(const QString &path)
{
    if (path.contains(u'\n') || path.contains(u'\r'))
        return {};
    return path;
}

} // namespace

QString SettingsFile::path() { return ProgramFolder::settingsFile(QStringLiteral("/Tolvane.cfg")); }

QStringList SettingsFile::validateFiles()
{
    QStringList failures;
    for (const QString &file : {path(), ColorFile::path()}) {
        if (const FileResult result = validate(file); !result)
            failures.append(result.error);
    }
    return failures;
}

FileResult SettingsFile::read()
{
    const QString file = path();
    QStringList lines;
    if (const FileResult result = TextFile::readLines(file, lines); !result)
        return FileResult::failure(FileResult::describe(file, result.error));

    // Line 1, the version stamp, has been checked by validateFiles.
    auto line = [&lines](qsizetype number) -> std::optional<QString> {
        if (number > lines.size())
            return std::nullopt;
        return lines[number - 1];
    };

    Options::commandFile = line(2).value_or(QString());

    if (const std::optional<QString> text = line(3)) {
        const std::optional<int> nationality = DecimalText::toInt16(*text);
        if (!nationality)
            return FileResult::failure(FileResult::describe(
                file,
                QStringLiteral("Line 3, \"%1\", is not a whole number from -32768 to 32767.")
                    .arg(*text)));
        Options::nationality = *nationality;
    } else {
        Options::nationality = 0;
    }

    if (const std::optional<QString> text = line(4)) {
        const std::optional<bool> background = DecimalText::toBool(*text);
        if (!background)
            return FileResult::failure(FileResult::describe(
                file, QStringLiteral("Line 4, \"%1\", is neither True nor False.").arg(*text)));
        Options::background = *background;
    } else {
        Options::background = false;
    }

    Options::backgroundPath = line(5).value_or(QString());
    return FileResult::success();
}

FileResult SettingsFile::write()
{
    const QString file = path();
    const QStringList lines = {
        Version, oneLineOrEmpty(Options::commandFile), QString::number(Options::nationality),
        DecimalText::fromBool(Options::background), oneLineOrEmpty(Options::backgroundPath)};
    if (const FileResult result = TextFile::writeLines(file, lines); !result)
        return FileResult::failure(FileResult::describe(file, result.error));
    return FileResult::success();
}
