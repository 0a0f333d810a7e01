#include "featuresupport.h"
#include "model/commanddocument.h"

#include "settings/options.h"
#include "ui/import/importpreview.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace FeatureSupport;

namespace {

const QString F = R"(Key0=0x46,,"F")";
const QString S = R"(Key0=0x53,,"S")";
const QString CtrlF1 = R"(Key0=0x70,c,"CTRL F1")";
const QString ShiftS = R"(Key1=0x53,s,"SHIFT S")";
const QString D = R"(Key0=0x2E,C,"Delete")";

const QList<FileCommand> Here = {
    {"Fire_Torpedo", {F}}, {"Surface", {S}}, {"Only_Here", {F}}, {"Dive", {}}, {"Same_Keys", {S}},
};

// The file the keys come from, in the same program folder.
QString writeOther(const Harness &h)
{
    const QString path = h.state.file("commands_old.cfg");
    const QList<FileCommand> other = {
        {"Same_Keys", {S}},  {"Surface", {S, ShiftS}},
        {"Only_There", {F}}, {"Fire_Torpedo", {CtrlF1}},
        {"Dive", {D}},
    };
    TestSupport::writeBytes(path, commandFile(other));
    return path;
}

QStringList column(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

QList<bool> checks(const QAbstractItemModel *model)
{
    QList<bool> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << (model->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>()
                   == Qt::Checked);
    return result;
}

struct Table
{
    QList<QStringList> keys;
    int keyCount;
    bool operator==(const Table &) const = default;
};

Table table(Form1 &form)
{
    Table t{{}, form.document->keyCount()};
    for (int i = 0; i < form.document->commandCount(); ++i)
        t.keys << form.document->keys(i);
    return t;
}

} // namespace

TEST(Form1Import, previewListsTheDifferences_andImportTakesOverTheCheckedRowsOnly)
{
    Harness h;
    Options::nationality = Nationality::German;
    loadCommands(h.form, Here);
    const QByteArray fileBefore = TestSupport::readBytes(Options::commandFile);
    const QString other = writeOther(h);
    h.form.listBox1->setCurrentRow(0);
    h.dialogs.clearCalls();

    h.dialogs.answerFile(other);
    h.dialogs.answerExec([&](QDialog &dialog) {
        auto *preview = qobject_cast<ImportPreview *>(&dialog);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return int(QDialog::Rejected);
        const QAbstractItemModel *rows = preview->tblKeyMaps->model();
        EXPECT_EQ(column(rows, 0), (QStringList{"Fire Torpedo", "Surface", "Dive"}));
        EXPECT_EQ(column(rows, 1), (QStringList{"F (x46)", "S (x53)", "(none)"}));
        EXPECT_EQ(column(rows, 2),
                  (QStringList{"STRG F1 (x70)", "S (x53), SHIFT S (x53)", "(Crew) Entf (x2E)"}));
        EXPECT_EQ(checks(rows), (QList<bool>{true, true, true}));
        EXPECT_TRUE(preview->labNotFound->text().startsWith("1 command "))
            << preview->labNotFound->text().toStdString();
        EXPECT_TRUE(preview->labKept->text().startsWith("1 command "))
            << preview->labKept->text().toStdString();
        // The commands without a partner here are listed on request.
        EXPECT_TRUE(preview->lstNotFound->isHidden());
        preview->btnShowNotFound->click();
        EXPECT_FALSE(preview->lstNotFound->isHidden());
        EXPECT_EQ(preview->lstNotFound->count(), 1);
        EXPECT_EQ(preview->lstNotFound->item(0)->text(), "Only There");

        preview->model()->setData(rows->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        preview->btnImport->click();
        return dialog.result();
    });
    h.form.menuImportKeys->trigger();

    ASSERT_EQ(h.dialogs.calls().size(), 2);
    const Dialogs::Call &ask = h.dialogs.calls()[0];
    EXPECT_EQ(ask.kind, Dialogs::Call::Kind::OpenFile);
    EXPECT_EQ(ask.pattern, "commands_??.cfg");
    EXPECT_EQ(ask.filterDescription, "KeyCommand file ");
    EXPECT_EQ(ask.initialFolder, QFileInfo(Options::commandFile).absolutePath());
    EXPECT_EQ(h.dialogs.calls()[1].title, "Import Key Maps");

    EXPECT_EQ(table(h.form).keys, (QList<QStringList>{{CtrlF1}, {S}, {F}, {D}, {S}}));
    EXPECT_EQ(h.form.document->keyCount(), 5);
    EXPECT_EQ(h.form.label3->text(), "KeyMaps: 5");
    EXPECT_TRUE(h.form.document->isModified());
    EXPECT_EQ(h.form.statModified->text(), "Modified");
    EXPECT_EQ(h.form.labKeyDisp0->text(), "STRG F1 (x70)");
    // Nothing is written before Save.
    EXPECT_EQ(TestSupport::readBytes(Options::commandFile), fileBefore);
}

TEST(Form1Import, cancelOrNothingChecked_changesNothing)
{
    for (const char *button : {"btnCancel", "btnCheckNone"}) {
        SCOPED_TRACE(button);
        Harness h;
        loadCommands(h.form, Here);
        const QString other = writeOther(h);
        const Table before = table(h.form);

        h.dialogs.answerFile(other);
        h.dialogs.answerExec([&](QDialog &dialog) {
            dialog.findChild<QPushButton *>(QLatin1String(button))->click();
            if (dialog.result() != QDialog::Rejected)
                dialog.findChild<QPushButton *>("btnImport")->click();
            return dialog.result();
        });
        h.form.menuImportKeys->trigger();

        EXPECT_EQ(h.dialogs.calls().last().kind, Dialogs::Call::Kind::Exec);
        EXPECT_TRUE(table(h.form) == before);
        EXPECT_FALSE(h.form.document->isModified());
        EXPECT_EQ(h.form.statModified->text(), "Unmodified");
    }
}

TEST(Form1Import, unreadableOrUnchangedFile_showsABoxAndChangesNothing)
{
    Harness h;
    loadCommands(h.form, Here);
    const Table before = table(h.form);

    // A file that is not there: the reader's failure, as File, Open shows it.
    h.dialogs.clearCalls();
    h.dialogs.answerFile(h.state.file("commands_xx.cfg"));
    h.form.menuImportKeys->trigger();
    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(h.dialogs.messages()[0].title, Dialogs::RuntimeError);
    EXPECT_TRUE(h.dialogs.messages()[0].text.contains("commands_xx.cfg"));

    // The open file itself: nothing differs, so there is no preview.
    h.dialogs.clearCalls();
    h.dialogs.answerFile(Options::commandFile);
    h.form.menuImportKeys->trigger();
    ASSERT_EQ(h.dialogs.calls().size(), 2);
    EXPECT_EQ(h.dialogs.calls()[1].title, "Import Key Maps");
    EXPECT_EQ(h.dialogs.calls()[1].kind, Dialogs::Call::Kind::Message);
    EXPECT_TRUE(h.dialogs.calls()[1].text.startsWith("There is nothing to import"));

    // The file dialog cancelled.
    h.dialogs.clearCalls();
    h.form.menuImportKeys->trigger();
    EXPECT_EQ(h.dialogs.calls().size(), 1);

    EXPECT_TRUE(table(h.form) == before);
    EXPECT_FALSE(h.form.document->isModified());
}

TEST(Form1Import, menuEntries_standTogetherBeforeTheSeparatorAboveExit)
{
    Harness h;
    QStringList names;
    for (QAction *entry : h.form.menuItem1->actions())
        names << entry->objectName();
    EXPECT_EQ(names,
              (QStringList{"menuItem6", "menuItem9", "menuItem53", "menuItem52", "menuItem56",
                           "menuItem55", "menuItem57", "menuKeyboardMap", "menuImportSeparator",
                           "menuImportKeys", "menuCompare", "menuItem8", "menuItem7"}));
    EXPECT_EQ(h.form.menuImportKeys->text(), "&Import Key Maps...");
    EXPECT_EQ(h.form.menuCompare->text(), "&Compare...");
    h.form.SetGerman();
    EXPECT_EQ(h.form.menuImportKeys->text(), "Tastenbelegungen &importieren...");
    EXPECT_EQ(h.form.menuCompare->text(), "&Vergleichen...");
}
