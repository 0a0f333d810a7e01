#include "settings/colorfile.h"

#include "model/textfile.h"
#include "settings/decimaltext.h"
#include "settings/formcolors.h"
#include "settings/options.h"
#include "settings/programfolder.h"

#include <QFile>

namespace {

template<typename Values>
FileResult writeValues(const Values &values)
{
    QStringList lines;
    lines.reserve(FormColors::ComponentCount + 1);
    lines.append(Version);
    for (const auto &value : values)
        lines.append(QString::number(value));
    const QString file = ColorFile::path();
    if (const FileResult result = TextFile::writeLines(file, lines); !result)
        return FileResult::failure(FileResult::describe(file, result.error));
    return FileResult::success();
}

} // namespace

QString ColorFile::path() { return ProgramFolder::settingsFile(QStringLiteral("/FormColors.cfg")); }

FileResult ColorFile::readColors()
{
    const QString file = path();
    if (!QFile::exists(file)) {
        if (FileResult result = writeDefaultColors(); !result)
            return result;
    }

    QStringList lines;
    if (const FileResult result = TextFile::readLines(file, lines); !result)
        return FileResult::failure(FileResult::describe(file, result.error));

    // Line 1 is the version stamp; the components follow on lines 2 to 49.
    const auto &fields = FormColors::fields();
    for (int i = 0; i < FormColors::ComponentCount; ++i) {
        const qsizetype index = i + 1;
        if (index >= lines.size()) {
            *fields[static_cast<size_t>(i)] = 0;
            continue;
        }
        const std::optional<int> value = DecimalText::toInt16(lines[index]);
        if (!value)
            return FileResult::failure(FileResult::describe(
                file,
                QStringLiteral("Line %1, \"%2\", is not a whole number from -32768 to 32767.")
                    .arg(index + 1)
                    .arg(lines[index])));
        *fields[static_cast<size_t>(i)] = *value;
    }
    return FileResult::success();
}

FileResult ColorFile::writeColors()
{
    std::array<int, FormColors::ComponentCount> values{};
    const auto &fields = FormColors::fields();
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = *fields[i];
    return writeValues(values);
}

FileResult ColorFile::writeDefaultColors() { return writeValues(FormColors::defaults()); }
