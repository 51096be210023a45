// Hi_Frm: the Hall of Fame window's labels, their places and their captions from the table.
#include "hall_of_fame/hi_frm.h"

#include <gtest/gtest.h>

#include "core/track_credits.h"
#include "platform/fake_platform.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

// The hall sits behind a pointer because it is built from a platform whose folders must be set
// first, which SetUp does. It is declared after platform, so it is destroyed before it. Each test
// finishes changing the table before it constructs the form, then reads the captions straight
// away.
struct HiFrmTest : testing::Test {
    ProgramFolder folder;
    FakePlatform platform;
    std::unique_ptr<HallOfFame> hall;
    void SetUp() override {
        platform.program_dir = folder.path();
        platform.data_dir = folder.path() + "/data";
        hall = std::make_unique<HallOfFame>(platform);
        hall->Open_File();
    }
};

TEST_F(HiFrmTest, AfterAResetTenNoNamesScoringZero) {
    hall->Stage_Lbl_DblClick();  // the fake answers Yes
    Hi_Frm form(*hall);
    // "No Name" has 7 characters, so 13 blanks fill the stored length of 20.
    const QString blanks13(13, QLatin1Char(' '));
    // Rank 10 keeps the leading blank too, so its prefix is one character longer than the others
    // and its name starts further right.
    const char* ranks[] = {" 1. ", " 2. ", " 3. ", " 4. ", " 5. ",
                           " 6. ", " 7. ", " 8. ", " 9. ", " 10. "};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Label1[size_t(i)]->caption(),
                  QString::fromLatin1(ranks[i]) + QStringLiteral("No Name") + blanks13);
        // Names take labels 0 to 9 and scores 10 to 19, so entry i has its score ten labels after
        // its name.
        EXPECT_EQ(form.Label1[size_t(10 + i)]->caption(), QStringLiteral("0"));
    }
}

TEST_F(HiFrmTest, NamesAsStoredAndScoresAsTheCounterShowsThem) {
    hall->hof[0] = {fixed_length(L"Ann"), 1234.0f};
    // Exactly 20 characters, the ë counting as one: the name fills its field and gets no padding.
    hall->hof[1] = {fixed_length(L"Zoë Twentycharacters"), 90.0f};
    hall->hof[2] = {fixed_length(L""), 0.0f};  // an entry made with Cancel
    // Eight digits, which a float still holds exactly; the caption rounds them to seven, 1.2345678
    // becoming 1.234568E+07.
    hall->hof[3] = {fixed_length(L"Big"), 12345678.0f};
    Hi_Frm form(*hall);
    EXPECT_EQ(form.Label1[0]->caption(), QStringLiteral(" 1. Ann") + QString(17, QLatin1Char(' ')));
    EXPECT_EQ(form.Label1[1]->caption(), QStringLiteral(" 2. Zoë Twentycharacters"));
    EXPECT_EQ(form.Label1[2]->caption(), QStringLiteral(" 3. ") + QString(20, QLatin1Char(' ')));
    EXPECT_EQ(form.Label1[10]->caption(), QStringLiteral("1234"));
    EXPECT_EQ(form.Label1[11]->caption(), QStringLiteral("90"));
    EXPECT_EQ(form.Label1[12]->caption(), QStringLiteral("0"));
    EXPECT_EQ(form.Label1[13]->caption(), QStringLiteral("1.234568E+07"));
}

TEST_F(HiFrmTest, CreditsJoinedByCarriageReturnsShowAsFiveLines) {
    Hi_Frm form(*hall);
    const QString expected = QStringLiteral("SPECIAL CREDIT\rMusic #1: ") +
                             QString::fromUtf8(track_credits[0]) + QStringLiteral("\rMusic #2: ") +
                             QString::fromUtf8(track_credits[1]) + QStringLiteral("\rMusic #3: ") +
                             QString::fromUtf8(track_credits[2]) + QStringLiteral("\rMusic #4: ") +
                             QString::fromUtf8(track_credits[3]);
    // The caption keeps the carriage returns, while text() has line feeds in their place, so the
    // two are checked separately.
    EXPECT_EQ(form.Label1[20]->caption(), expected);
    // Qt draws a lone carriage return as a blank; the shown text breaks the lines there.
    EXPECT_EQ(form.Label1[20]->text().split(QLatin1Char('\n')).size(), 5);
    EXPECT_FALSE(form.Label1[20]->text().contains(QLatin1Char('\r')));
    // The five lines fit the box in the program's font.
    const CaptionLabel* box = form.Label1[20];
    // The rectangle Qt returns grows past the one passed in when the text does not fit, so a line
    // too many or too wide makes the contains check fail.
    const QRect drawn = QFontMetrics(box->font())
                            .boundingRect(box->contentsRect(), int(box->alignment()), box->text());
    EXPECT_TRUE(box->contentsRect().contains(drawn)) << drawn.height();
}

TEST_F(HiFrmTest, WindowAndLabelPlaces) {
    Hi_Frm form(*hall);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Hall of Fame"));
    EXPECT_EQ(form.size(), QSize(311, 333));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.isModal());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    for (int i = 0; i < Hi_Frm::label_count; ++i) {
        SCOPED_TRACE(i);
        const CaptionLabel* label = form.Label1[size_t(i)];
        const int row = i % 10;
        // Rows are 24 apart but 25 high, so neighbours share one pixel line: row 0 covers y 8 to
        // 32 and row 1 starts at 32. Label 13 is row 3, at y 80. The credits box ends at the same
        // right edge as the scores, 8 + 297 = 160 + 145.
        const QRect place = i < 10   ? QRect(8, 8 + 24 * row, 145, 25)
                            : i < 20 ? QRect(160, 8 + 24 * row, 145, 25)
                                     : QRect(8, 256, 297, 73);
        EXPECT_EQ(label->geometry(), place);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 0));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        EXPECT_EQ(label->frameShape(), QFrame::Box);
        EXPECT_EQ(label->lineWidth(), 1);
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        EXPECT_EQ(horizontal, i >= 10 && i < 20 ? Qt::AlignHCenter : Qt::AlignLeft);
    }
}

}  // namespace
}  // namespace kolpin::test
