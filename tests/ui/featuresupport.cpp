#include "featuresupport.h"

#include "app/programfolder.h"
#include "app/variables.h"

#include <QAction>
#include <gtest/gtest.h>

namespace FeatureSupport {

QByteArray commandFile(const QList<Command> &commands)
{
    QStringList lines = {"[Contexts]", "ContextsNb=1", "Context0=None", "[Commands]",
                         "CommandsNb=500"};
    for (int i = 0; i < commands.size(); ++i) {
        lines << QStringLiteral("[Cmd%1]").arg(i + 1) << "Name=" + commands[i].name << "Ctxt=1";
        lines << commands[i].keys;
    }
    return TestSupport::crlf(lines);
}

void loadCommands(Form1 &form, const QList<Command> &commands)
{
    Variables::filePath = ProgramFolder::file(QStringLiteral("/commands_en.cfg"));
    TestSupport::writeBytes(Variables::filePath, commandFile(commands));
    form.ReadCommandFile();
    ASSERT_EQ(KeyStates::IndexCount, commands.size());
}

QAction *action(Form1 &form, const char *objectName)
{
    auto *found = form.findChild<QAction *>(QLatin1String(objectName));
    EXPECT_NE(found, nullptr) << "no menu entry " << objectName;
    return found;
}

} // namespace FeatureSupport
