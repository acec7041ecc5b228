/*
 * Checks the coin balance kept as text under the store key "Scores", the conversion between
 * numbers and text, the prices, and the label that shows a price. The balance makes a trip through
 * text on every write and read, so the conversion tests fix the exact form, and the balance tests
 * check that a device's number format, a restart or unreadable text does not spoil it. GlobalStats
 * is called without a world, yet its writes land in the store of the HeadlessApp, so an app has to
 * exist before the first balance call.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <limits>
#include <locale>
#include <string>

#include "coins/global_stats.h"
#include "coins/locked_coast_text.h"
#include "coins/number_text.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "support/temp_folder.h"

namespace {

using brimmora::coastType;
using brimmora::GlobalStats;

// GoogleTest builds a new fixture for each test, so no balance carries over from one test to the
// next.
class GlobalStatsTest : public ::testing::Test {
  protected:
    engine::KeyValueStore& store() { return app.world().store(); }
    engine::HeadlessApp app;
};

TEST_F(GlobalStatsTest, FreshInstallationReadsZeroAndAFirstPaymentStoresThree) {
    EXPECT_EQ(GlobalStats::Scores(), 0);
    EXPECT_FALSE(store().hasKey("Scores"));
    GlobalStats::Scores(GlobalStats::Scores() + 3);
    EXPECT_EQ(store().getString("Scores"), "3");
    EXPECT_EQ(GlobalStats::Scores(), 3);
}

TEST(NumberText, StoredFormIsLocaleFreeWithFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is 0.30000000000000004 and becomes 0.3 at fifteen digits. The largest double would
    // round to 1.79769313486232E+308, which is beyond the range of a double, so its last digit is
    // expected to be 1 and the text stays readable. Negative zero loses its sign, and the smallest
    // denormal becomes 0.
    const Case cases[] = {
        {150, "150"},
        {0.1 + 0.2, "0.3"},
        {12.5, "12.5"},
        {-7, "-7"},
        {-0.0, "0"},
        {1e20, "1E+20"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.0001, "0.0001"},
        {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
        {std::numeric_limits<double>::denorm_min(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(brimmora::numberText(c.value), c.text) << c.value;
}

// Surrounding spaces and a single plus sign are accepted, but the whole text has to be one finite
// decimal number.
TEST(NumberText, ParsesItsOwnFormOnly) {
    EXPECT_EQ(brimmora::parseNumberText("150"), 150);
    EXPECT_EQ(brimmora::parseNumberText(" 12.5 "), 12.5);
    EXPECT_EQ(brimmora::parseNumberText("1E+20"), 1e20);
    EXPECT_EQ(brimmora::parseNumberText("+3"), 3);
    // strtod alone would take "NaN", "inf" and "0x10", and would stop after the 12 in "12abc";
    // here each of them is refused. "1e999" is well formed but overflows a double.
    for (const char* bad : {"", " ", "abc", "12abc", "1.2.3", "NaN", "inf", "Infinity", "1e999",
                            "++1", "+-1", "-+1", "0x10", "12,5"})
        EXPECT_FALSE(brimmora::parseNumberText(bad)) << bad;
}

// Exact equality holds because these values need at most fifteen significant digits. A value such
// as 1.0 / 3 would come back slightly different.
TEST(NumberText, TextAndValueRoundTrip) {
    for (double v : {0.0, 3.0, 49.0, 50.5, 1234567.25, 0.3, 99999999999999.0})
        EXPECT_EQ(brimmora::parseNumberText(brimmora::numberText(v)), v) << v;
}

// A number format with a decimal comma and dot grouping, as many devices use.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 means groups of three digits, so a stream using this format would
    // write 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

// Runs with the device's number format set to decimal comma (or left as it is), restored after.
class DeviceNumberFormat {
  public:
    // Passing nullptr only asks for the current locale. The name is copied into a string because a
    // later setlocale call may overwrite the returned buffer.
    explicit DeviceNumberFormat(bool decimalComma) : savedC_(std::setlocale(LC_ALL, nullptr)) {
        if (!decimalComma) return;
        std::setlocale(LC_ALL, "de_DE.UTF-8");  // when installed; the C++ locale below always is
        // The locale takes ownership of the facet and deletes it, and global() hands back the
        // previous locale for the destructor.
        savedCpp_ = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    }
    // The C++ locale goes first: installing a named one also sets the C locale, so the saved C
    // locale has to be put back last.
    ~DeviceNumberFormat() {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    DeviceNumberFormat(const DeviceNumberFormat&) = delete;
    DeviceNumberFormat& operator=(const DeviceNumberFormat&) = delete;

  private:
    std::string savedC_;
    std::locale savedCpp_;
};

TEST_F(GlobalStatsTest, TheDevicesNumberFormatChangesNothing) {
    // The results are copied out and compared after the block, when the usual number format is
    // back.
    std::string stored;
    double read = 0;
    {
        DeviceNumberFormat comma(true);
        GlobalStats::Scores(1234.5);
        stored = store().getString("Scores");
        read = GlobalStats::Scores();
    }
    EXPECT_EQ(stored, "1234.5");
    EXPECT_EQ(read, 1234.5);
}

TEST(GlobalStatsAcrossRuns, ABalanceKeepsItsValueWhenTheNumberFormatChangesBetweenRuns) {
    namespace fs = std::filesystem;
    const fs::path dir = testing_support::makeTempFolder("brimmora-scores-test");
    struct Case {
        bool writtenWithComma;
        bool readWithComma;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        fs::remove_all(dir);
        {
            engine::HeadlessApp run;
            run.world().setStore(engine::KeyValueStore::open(dir / "store.sqlite"));
            DeviceNumberFormat format(c.writtenWithComma);
            GlobalStats::Scores(12);
            GlobalStats::Scores(GlobalStats::Scores() + 0.5);
        }
        engine::HeadlessApp nextRun;
        nextRun.world().setStore(engine::KeyValueStore::open(dir / "store.sqlite"));
        DeviceNumberFormat format(c.readWithComma);
        EXPECT_EQ(GlobalStats::Scores(), 12.5) << c.writtenWithComma << c.readWithComma;
        GlobalStats::Scores(GlobalStats::Scores() + 3);
        EXPECT_EQ(nextRun.world().store().getString("Scores"), "15.5");
    }
    fs::remove_all(dir);
}

// Text with a comma, a space or other digits is not guessed at: "12,5" reads as 0, not 12 or 125,
// and stays in the store.
TEST_F(GlobalStatsTest, TextInAnotherNumberFormatIsNotANumber) {
    for (const char* text : {"12,5", "1 000", "1.000,5", "١٢"}) {
        store().setString("Scores", text);
        EXPECT_EQ(GlobalStats::Scores(), 0) << text;
        EXPECT_EQ(store().getString("Scores"), text);
    }
}

TEST_F(GlobalStatsTest, StoredTextThatIsNotANumberReadsZeroOnceLoggedAndIsKeptUntilTheNextWrite) {
    engine::LogCapture log;
    store().setString("Scores", "lots");
    EXPECT_EQ(GlobalStats::Scores(), 0);
    EXPECT_EQ(GlobalStats::Scores(), 0);
    EXPECT_EQ(store().getString("Scores"), "lots");
    int lines = 0;
    for (const auto& line : log.lines) lines += line.text.find("\"lots\"") != std::string::npos;
    EXPECT_EQ(lines, 1);  // a screen reading every frame does not flood the log

    // The unreadable text counted as 0, so the payment stores 0 + 3 and replaces "lots".
    GlobalStats::Scores(GlobalStats::Scores() + 3);
    EXPECT_EQ(store().getString("Scores"), "3");
}

// The balance is read as text, so an integer under the same key is not converted, and reading
// leaves it in place.
TEST_F(GlobalStatsTest, ABalanceHeldAsAnIntegerReadsZeroWithoutLosingIt) {
    store().setInt("Scores", 40);
    EXPECT_EQ(GlobalStats::Scores(), 0);
    EXPECT_EQ(store().getInt("Scores"), 40);
}

TEST_F(GlobalStatsTest, NonFiniteBalanceIsNotStored) {
    engine::LogCapture log;
    GlobalStats::Scores(20);
    GlobalStats::Scores(std::numeric_limits<double>::quiet_NaN());
    GlobalStats::Scores(std::numeric_limits<double>::infinity());
    EXPECT_EQ(store().getString("Scores"), "20");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GlobalStats"));
}

TEST(GlobalStatsPrices, PriceTable) {
    struct Case {
        coastType type;
        double price;
    };
    // Besides none, the numbers 8 and -1, which are cast into the enum, also cost 0.
    const Case cases[] = {
        {coastType::drink, 50},          {coastType::fruit, 20},     {coastType::fruitMedium, 25},
        {coastType::fruitHard, 30},      {coastType::glass_s_c, 20}, {coastType::glass_m_c, 25},
        {coastType::glass_h_c, 30},      {coastType::none, 0},       {static_cast<coastType>(8), 0},
        {static_cast<coastType>(-1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobalStats::GetPrceForType(c.type), c.price) << static_cast<int>(c.type);
    EXPECT_EQ(GlobalStats::popMoneyCoins, 50);
    EXPECT_EQ(GlobalStats::DrinkCoast, 50);
}

TEST(GlobalStatsPrices, ExactBalanceIsAffordableOneCoinLessIsNot) {
    EXPECT_TRUE(brimmora::canAfford(50, GlobalStats::DrinkCoast));
    EXPECT_FALSE(brimmora::canAfford(49, GlobalStats::DrinkCoast));
    EXPECT_TRUE(brimmora::canAfford(0, GlobalStats::GetPrceForType(coastType::none)));
}

TEST(LockedCoastText, ShowsThePriceOfItsCategoryOnItsFirstFrame) {
    engine::HeadlessApp app;
    auto& drink = app.world().createObject("drinkPrice");
    auto& drinkText = drink.addComponent<engine::Text>();
    drink.addComponent<brimmora::LockedCoastText>(coastType::drink);
    auto& none = app.world().createObject("nonePrice");
    auto& noneText = none.addComponent<engine::Text>();
    none.addComponent<brimmora::LockedCoastText>(coastType::none);
    app.step();
    EXPECT_EQ(drinkText.text, "50");
    EXPECT_EQ(noneText.text, "0");
    // The label writes its price once; a text changed afterwards survives the next frame.
    drinkText.text = "changed";
    app.step();
    EXPECT_EQ(drinkText.text, "changed");
}

}  // namespace
