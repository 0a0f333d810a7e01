// How long the main window's thread is busy, and so the window frozen, when a
// command file of 100,000 commands is read into the list, and when a command
// of such a list is selected.
#include "app/programfolder.h"
#include "app/variables.h"
#include "model/keycodec.h"
#include "ui/common/dialogs.h"
#include "ui/main/form1.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int LargeCount = 100000;

// A program folder with a command file of LargeCount commands, two keymaps each.
class LargeFile
{
public:
    LargeFile()
    {
        ProgramFolder::setOverride(m_dir.path());
        QByteArray text =
            "\r\n[Contexts]\r\nContextsNb=11\r\n\r\n[Commands]\r\nCommandsNb=500\r\n\r\n";
        for (int i = 1; i <= LargeCount; ++i) {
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
    QString path() const { return m_dir.filePath(QStringLiteral("commands_xx.cfg")); }

private:
    QTemporaryDir m_dir;
};

void emptyTable(Form1 &form)
{
    form.listBox1->clear();
    Variables::clearTable();
}

void BM_ReadCommandFile_100000Commands(benchmark::State &state)
{
    LargeFile file;
    Dialogs::ScriptedDialogs dialogs;
    Form1 form;
    Variables::filePath = file.path();
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable(form);
        state.ResumeTiming();
        form.ReadCommandFile();
    }
    if (form.listBox1->count() != LargeCount || !dialogs.calls().isEmpty())
        state.SkipWithError("the file was not read whole");
    emptyTable(form);
}
BENCHMARK(BM_ReadCommandFile_100000Commands)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectCommandIn100000(benchmark::State &state)
{
    LargeFile file;
    Dialogs::ScriptedDialogs dialogs;
    Form1 form;
    Variables::filePath = file.path();
    form.ReadCommandFile();
    int row = 0;
    for (auto _ : state) {
        form.listBox1->setCurrentRow(row);
        row = (row + 9973) % LargeCount;
    }
    emptyTable(form);
}
BENCHMARK(BM_SelectCommandIn100000)->Unit(benchmark::kMicrosecond);

} // namespace
