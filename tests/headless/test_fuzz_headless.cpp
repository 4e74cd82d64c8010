// The seeded random user on the in-memory test bed: 200,000 events against the reference model;
// and the random user's own check, a planted fault it must find and shrink.
#include "fuzz/fuzz_suite.h"
#include "fuzz/fuzzer.h"
#include "headless/headless_driver.h"

#include <gtest/gtest.h>

namespace fuzz {

// Twenty seeds of 10,000 events.
struct HeadlessFuzz {
    // Each call builds a new driver, so no state carries over from one created driver to the next.
    static std::unique_ptr<behaviour::Driver> create() {
        return std::make_unique<behaviour::HeadlessDriver>();
    }
    static constexpr std::uint64_t firstSeed = 1;
    static constexpr std::uint64_t seeds = 20;
    static constexpr int events = 10'000;
};

// HeadlessFuzz is the type parameter of the Fuzz suite, and GoogleTest needs this line in the
// namespace where that suite is defined.
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, Fuzz, HeadlessFuzz);

} // namespace fuzz

namespace {

// The lambda captures nothing, so the factory stays usable after this function has returned.
fuzz::DriverFactory headless() {
    return [] { return fuzz::HeadlessFuzz::create(); };
}

// A front end that loses "&" from the second winner's line, as a label that reads accelerator
// marks would: the random user must notice it and bring it down to a handful of events.
class AmpersandEatingDriver final : public behaviour::Driver {
public:
    // Input goes to the inner driver unchanged, so the program's own state is the same as without
    // the wrapper; only what text() reports can differ.
    void click(std::string_view c) override { inner_.click(c); }
    void clickSpinArrow(std::string_view s, bool up) override { inner_.clickSpinArrow(s, up); }
    void wheel(std::string_view c, int delta) override { inner_.wheel(c, delta); }
    void press(behaviour::Key key) override { inner_.press(key); }
    void pressAlt(char letter) override { inner_.pressAlt(letter); }
    void type(std::string_view text) override { inner_.type(text); }
    void pressWith(behaviour::Modifier m, behaviour::Key key) override { inner_.pressWith(m, key); }
    void pressWith(behaviour::Modifier m, behaviour::ShowKey key) override {
        inner_.pressWith(m, key);
    }
    void pressModifier(behaviour::Modifier m) override { inner_.pressModifier(m); }
    void pressShowKey(behaviour::ShowKey key) override { inner_.pressShowKey(key); }
    void holdPaste(std::string_view text, int repeats) override {
        inner_.holdPaste(text, repeats);
    }
    void pasteBy(behaviour::PastePath path, std::string_view text) override {
        inner_.pasteBy(path, text);
    }
    void tick() override { inner_.tick(); }
    // The responder gets the inner driver's own message box, so text read through that box keeps
    // its "&".
    void onMessageBox(std::function<void(behaviour::MessageBox&)> r) override {
        inner_.onMessageBox(std::move(r));
    }
    void exhaustTimers() override { inner_.exhaustTimers(); }
    int timerErrorsReported() const override { return inner_.timerErrorsReported(); }
    std::string shownPage() const override { return inner_.shownPage(); }
    bool shown(std::string_view c) const override { return inner_.shown(c); }
    bool enabled(std::string_view c) const override { return inner_.enabled(c); }
    // The marks are erased from a returned copy, and only for Label6: "A & B" reads as "A  B" with
    // two spaces, while a line without "&" reads correctly. The fault therefore shows only after
    // events that put an "&" into that line.
    std::string text(std::string_view c) const override {
        std::string t = inner_.text(c);
        if (c == "Label6")
            std::erase(t, '&');
        return t;
    }
    bool readByAScreenReader() const override { return inner_.readByAScreenReader(); }
    std::string focused() const override { return inner_.focused(); }
    bool wholeTextSelected(std::string_view c) const override {
        return inner_.wholeTextSelected(c);
    }
    bool tickerRunning() const override { return inner_.tickerRunning(); }
    std::string applicationTitle() const override { return inner_.applicationTitle(); }

private:
    behaviour::HeadlessDriver inner_;
};

TEST(Fuzz, FindsAPlantedFaultAndShrinksItToAFewEvents) {
    const fuzz::DriverFactory faulty = [] { return std::make_unique<AmpersandEatingDriver>(); };
    std::optional<fuzz::Failure> failure;
    // Stops at the first seed that fails, so at most 20 runs of 5,000 events, 100,000 in all, are
    // made.
    for (std::uint64_t seed = 1; seed <= 20 && !failure; ++seed)
        failure = fuzz::run(faulty, {.seed = seed, .events = 5'000, .shrinkBudget = 2'000});
    // Has to be an ASSERT: it ends the test here, before the lines below dereference an empty
    // optional.
    ASSERT_TRUE(failure) << "the random user missed a lost ampersand";
    // Ties the failure to the planted fault, since a mismatch found elsewhere would also fill the
    // optional.
    EXPECT_NE(failure->what.find("winner line"), std::string::npos) << failure->report();
    EXPECT_LE(failure->shortest.size(), 12U) << failure->report();
    // The two replays take the same events: failing with the wrapper and passing without it puts
    // the blame on the wrapper, not on the model or the program.
    EXPECT_TRUE(fuzz::replay(faulty, failure->shortest)) << "the shortest list fails on replay";
    EXPECT_FALSE(fuzz::replay(headless(), failure->shortest)) << "and passes on the real program";
}

} // namespace
