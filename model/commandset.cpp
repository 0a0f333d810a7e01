#include "model/commandset.h"

#include "app/variables.h"
#include "model/commandfile.h"
#include "model/commandkeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Moves the command table out of the holders for the life of the object and
// back in at its end, so the reader can fill the empty holders with another
// file. Every move is a swap of list heads: cheap for a table of any size,
// and it cannot fail, so even an exception while the other file is in the
// holders leaves the table as it was.
class TableAside
{
public:
    TableAside() { swapAll(); }
    ~TableAside() { swapAll(); }
    TableAside(const TableAside &) = delete;
    TableAside &operator=(const TableAside &) = delete;

private:
    // Every field the reader writes. The second swap hands what the reader
    // left in the holders to the members, which drop it.
    void swapAll()
    {
        std::swap(m_cmdKey, Variables::CmdKey);
        std::swap(m_nameItem, Variables::NameItem);
        std::swap(m_ctxt, Variables::Ctxt);
        std::swap(m_mnid, Variables::MnID);
        for (int slot = 0; slot < 6; ++slot)
            std::swap(m_keyLines[static_cast<size_t>(slot)], Variables::KeyLine(slot));
        std::swap(m_extraKeys, Variables::ExtraKeys);
        std::swap(m_pageItem, Variables::PageItem);
        std::swap(m_goBack, Variables::GoBack);
        std::swap(m_strItm, KeyStates::strItm);
        std::swap(m_lbList, KeyStates::LBlist);
        std::swap(m_indexCount, KeyStates::IndexCount);
        std::swap(m_keyCount, KeyStates::KeyCount);
        std::swap(m_modified, KeyStates::ModifiedState);
        std::swap(m_fileEncoding, Variables::FileEncoding);
    }

    QStringList m_cmdKey;
    LineList m_nameItem;
    LineList m_ctxt;
    LineList m_mnid;
    std::array<LineList, 6> m_keyLines;
    QList<QStringList> m_extraKeys;
    LineList m_pageItem;
    LineList m_goBack;
    LineList m_strItm;
    QStringList m_lbList;
    int m_indexCount = 0;
    int m_keyCount = 0;
    bool m_modified = false;
    TextEncoding::Encoding m_fileEncoding = TextEncoding::Encoding::Utf8;
};

} // namespace

CommandSet CommandSet::fromTable()
{
    CommandSet set;
    const qsizetype count = std::min<qsizetype>(KeyStates::IndexCount, Variables::NameItem.size());
    set.names = Variables::NameItem.mid(0, count);
    set.displayNames = KeyStates::LBlist.mid(0, count);
    while (set.displayNames.size() < count)
        set.displayNames.append(QString());
    set.keyLines.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        set.keyLines.append(CommandKeys::keyLines(static_cast<int>(i)));
    return set;
}

FileResult CommandSet::read(const QString &path, CommandSet &set)
{
    set = CommandSet();
    const TableAside aside;
    const FileResult result = CommandFile::read(path);
    if (result)
        set = fromTable();
    return result;
}
