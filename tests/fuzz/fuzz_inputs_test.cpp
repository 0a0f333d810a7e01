// Replays the seed corpus and every kept regression input of each fuzz target
// through the check the fuzzer runs, so the normal suite (built with any
// compiler, with or without sanitizers) keeps the faults fuzzing found fixed.

#include "fuzz/checks.h"
#include "settingssupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Target
{
    const char *name;
    QString (*check)(QByteArrayView);
};

// Names the target in ctest's list instead of dumping its bytes.
void PrintTo(const Target &target, std::ostream *out) { *out << target.name; }

const Target targets[] = {
    {"commandfile", &FuzzChecks::commandFile},   {"keycodec", &FuzzChecks::keyEntry},
    {"settingsfile", &FuzzChecks::settingsFile}, {"colorfile", &FuzzChecks::colorFile},
    {"sharedkeys", &FuzzChecks::sharedKeys},     {"pairing", &FuzzChecks::pairing},
};

class FuzzInputs : public ::testing::TestWithParam<Target>
{
protected:
    TestSupport::CleanState clean;

    // Runs every file of the folder through the target's check; returns how many.
    int replay(const QString &folder)
    {
        const QDir dir(QStringLiteral(TOLVANE_FUZZ_DIR "/") + folder + u'/'
                       + QLatin1String(GetParam().name));
        int count = 0;
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            const QByteArray bytes = file.readAll();
            const QString failure = GetParam().check(bytes);
            EXPECT_TRUE(failure.isEmpty())
                << qPrintable(dir.filePath(name)) << ": " << qPrintable(failure);
            ++count;
        }
        return count;
    }
};

TEST_P(FuzzInputs, seedCorpus_passesTheCheck)
{
    EXPECT_GT(replay(QStringLiteral("corpus")), 0) << "every target has seeds";
}

TEST_P(FuzzInputs, keptRegressionInputs_passTheCheck) { replay(QStringLiteral("regressions")); }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target> &info) {
                             return std::string(info.param.name);
                         });

// Lines shorter than five characters are kept as empty text and do not come
// back from a second reading; the key lines after one move up a slot.
TEST(FuzzChecks, commandFile_shortLines_dropOutOfTheRoundTrip)
{
    TestSupport::CleanState clean;
    const QByteArray file =
        "[Contexts]\r\n[Commands]\r\n[Cmd1]\r\nName=A_b\r\nKey0=0x41,,\"A\"\r\nKey\r\n"
        "Key1=0x42,c,\"CTRL B\"\r\n[Cmd2]\r\nNa\r\n";
    EXPECT_EQ(FuzzChecks::commandFile(file), QString());
}

} // namespace
