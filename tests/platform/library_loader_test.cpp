// The loader of the libraries opened at run time, and the notices said once when one is
// missing: a missing library or function is refused and named, never an abort.
#include "platform/library_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/notices.h"

namespace kolpin {
namespace {

using Answer = int (*)();

TEST(LibraryLoader, OpensOnlyALibraryWithEveryFunctionAndNamesWhatIsMissing) {
    // In the first row no function is asked for, so only the file itself can be missing. The
    // second row finds the file and its first function but not the second, which must refuse the
    // whole library.
    const struct {
        const char* file;
        std::vector<const char*> names;
        bool opened;
        std::string missing_text;  // library_missing_text's answer when it is not opened
    } cases[] = {
        {"libkolpin-no-such-library.so.0", {}, false, "libkolpin-no-such-library.so.0 not found"},
        {KOLPIN_STAND_IN_LIBRARY,
         {"kolpin_stand_in_answer", "kolpin_no_such_function"},
         false,
         std::string(KOLPIN_STAND_IN_LIBRARY) + " has no kolpin_no_such_function"},
        {KOLPIN_STAND_IN_LIBRARY, {"kolpin_stand_in_answer"}, true, ""},
    };
    for (const auto& one : cases) {
        // Two slots fit the longest list of names above. They start null, so a non-null slot
        // afterwards was filled by open_library, at the same index as its name.
        std::atomic<void*> functions[2]{};
        const LibraryOpening opening = open_library(one.file, one.names, functions);
        EXPECT_EQ(opening.handle != nullptr, one.opened) << one.file;
        if (opening.handle != nullptr) {
            // ASSERT leaves the test here, since the next line would otherwise call through a null
            // pointer.
            ASSERT_NE(functions[0].load(), nullptr);
            EXPECT_EQ(reinterpret_cast<Answer>(functions[0].load())(), 4217);
            // Closing comes after the call, because the function's address may no longer be valid
            // once the library is unloaded.
            close_library(opening.handle);
        } else {
            // Both failures give a null handle, so the text has to tell them apart by what else
            // the opening carries.
            EXPECT_EQ(library_missing_text(one.file, opening), one.missing_text);
        }
    }
}

TEST(LibraryLoader, ATableFilledFromTheLibraryCallsItsFunctions) {
    FunctionTable table;
    // The index returned here is what at() takes once open() has filled the table.
    const size_t answer = table.add("kolpin_stand_in_answer");
    const LibraryOpening opening = table.open(KOLPIN_STAND_IN_LIBRARY);
    ASSERT_NE(opening.handle, nullptr);
    EXPECT_TRUE(library_loaded(KOLPIN_STAND_IN_LIBRARY));
    EXPECT_EQ(reinterpret_cast<Answer>(table.at(answer))(), 4217);
    close_library(opening.handle);

    // More names than the table holds: nothing is opened, rather than written past its end.
    FunctionTable crowded;
    // The <= adds one name too many: a limit of 8 would give nine adds, 0 to 8. The name exists in
    // the library, so only the count can cause the refusal.
    for (size_t i = 0; i <= FunctionTable::most_functions; ++i)
        crowded.add("kolpin_stand_in_answer");
    EXPECT_EQ(crowded.open(KOLPIN_STAND_IN_LIBRARY).handle, nullptr);
}

TEST(Notices, EachLineIsSaidOnceOnStandardErrorAndToTheListener) {
    std::vector<std::string> heard;
    set_notice_listener([&heard](const Notice& notice) { heard.push_back(notice.line); });
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        // An empty opening names no missing function, so the text reads "not found".
        const LibraryOpening none{};
        say_library_missing(NoticeKind::music_library, "Music is off", "libkolpin-test-a.so", none);
        say_once(NoticeKind::effect_refused, "b.wav", "b.wav is not played");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // The listener holds a reference to the local heard, so it must be removed before this test
    // returns.
    set_notice_listener({});
    EXPECT_EQ(said,
              "kolpin: Music is off: libkolpin-test-a.so not found\n"
              "kolpin: b.wav is not played\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"Music is off: libkolpin-test-a.so not found",
                                               "b.wav is not played"}));
    int kept = 0;
    // Other tests in the same process may have left notices too, so this counts the one line
    // instead of comparing the whole list.
    for (const Notice& notice : notices_said()) {
        if (notice.line == "b.wav is not played") {
            ++kept;
            EXPECT_EQ(notice.kind, NoticeKind::effect_refused);
            EXPECT_EQ(notice.detail, "b.wav");
        }
    }
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace kolpin
