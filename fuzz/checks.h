#pragma once

#include <QByteArrayView>
#include <QString>

// One check per fuzz target. Each takes arbitrary bytes, runs them through a
// reader of the program the way a user's file would go, and returns what went
// wrong: an empty text means the input was handled correctly. The fuzzers
// abort on a non-empty answer; the regression test replays every kept input
// through the same function, so a fault found once stays fixed.
namespace FuzzChecks {

// The command file read from the bytes: unchanged, it must be written back
// byte for byte; with every command's keys changed, it must read back with
// the same commands holding the new key lines, the key lines numbered in
// order, the other lines that begin with "K" as they were.
QString commandFile(QByteArrayView bytes);

// A key entry decoded from arbitrary text must not read past its end; an
// entry built by the program must decode to what it was built from.
QString keyEntry(QByteArrayView bytes);

// The settings file read from the bytes; when it reads, writing the fields and
// reading them back must give the same fields.
QString settingsFile(QByteArrayView bytes);

// The colour file read from the bytes; when it reads, writing the colours and
// reading them back must give the same colours.
QString colorFile(QByteArrayView bytes);

// The command file read from the bytes and its key combinations indexed: the
// index, the shared-key overview (with and without same-context sharing), the
// Key Selector's look-up and the clearing of a shared key must agree with a
// plain scan of every key line and a pairwise comparison of contexts.
// (checks_index.cpp)
QString sharedKeys(QByteArrayView bytes);

// Two command files in the bytes, split at the first line "=====": the first
// read into the table, the second read beside it as an import reads the file
// it takes keys from. Pairing them by Name line must agree with a plain
// pairing, and taking over the partners' key lines (those a save can number)
// must keep the other lines of the commands and leave nothing to take over.
// The combinations the import would newly share must be those the shared-keys
// overview gains, and the partners offered for pairing by hand the commands
// without one. (checks_pairing.cpp)
QString pairing(QByteArrayView bytes);

} // namespace FuzzChecks
