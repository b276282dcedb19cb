/*
 * Builds three saves, one of a full world and two of an older shape, and writes them as 1, 2 and
 * 3. Each must also load again. The exit code is 2 for wrong arguments and 1 for a seed that
 * fails.
 */
#include "platform/desktop/folder_storage.h"
#include "scripts/shell/saves/save_table.h"
#include "tests/support/new_world.h"
#include "tests/support/sample_saves.h"

// Writes the saves from which the fuzzer starts into the folder named.
int main(int argc, char** argv) {
    using namespace belltime;
    if (argc != 2) return 2;
    platform::FolderStorage corpus(argv[1]);

    NewWorld full;
    addHistory(full.game);

    NewWorld older;
    shrinkToOlderWorld(older.game);
    addHistory(older.game);

    const std::string seeds[] = {buildSaveTable(full.game, sampleTime), olderSave(older.game),
                                 rewritten(olderSave(older.game), {{"worldRecord", 0}})};
    int number = 0;
    for (const std::string& seed : seeds) {
        bool isWritten = false;
        corpus.write(std::to_string(++number), seed, [&](const platform::Status& status) { isWritten = bool(status); });
        // The flag is tested straight after the call, so write has to run its callback before it
        // returns.
        if (!isWritten || !readSaveTable(seed)) return 1;
    }
    return 0;
}
