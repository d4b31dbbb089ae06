// The history charts of the resources menu and the resource detail, in the colony scene as the
// game builds it: the tabs tapped through the input path show the recorded samples, and tapping
// the lit tab again brings the panel's own view back.

#include <gtest/gtest.h>

#include "persist/format.h"
#include "persist/labels.h"
#include "ui/colony_fixture.h"

using R = Enums::Resource;

namespace {

// Starts the scene for every test and leaves the loop running, because the samples that the charts
// show are recorded by the play time that the scripts let pass.
class HistoryChartsTest : public ColonySceneTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start();
    }
    // Throws when the node has no chart, as there is nothing to return a reference to. The test
    // then ends with the name of the box.
    const engine::LineChart& Chart(const std::string& box) {
        const engine::Node& n = Node(box + "/Chart");
        if (!n.chart) throw std::runtime_error(box + " has no chart");
        return *n.chart;
    }
    const History& Recorded() { return Data().history; }
    // Returns void because a failed ASSERT leaves the function with a plain return.
    void Run(const std::string& lines) { ASSERT_EQ(Script(lines), 0) << err.str(); }
};

TEST_F(HistoryChartsTest, TheResourcesMenuChartsTheRecordedCreditWorkersAndHappiness) {
    Run("open Resources\n");
    TapNode("MenuResources/btnHour");
    EXPECT_TRUE(Shown("MenuResources/Charts"));
    EXPECT_FALSE(Shown("MenuResources/Row0"));
    // Nothing recorded yet.
    EXPECT_TRUE(Shown("MenuResources/Charts/Chart0/Empty"));
    EXPECT_TRUE(Chart("MenuResources/Charts/Chart0").lines.at(0).values.empty());

    Run("wait 185\n");  // three minutes of play, refreshed while open
    // One sample a minute: 185 seconds pass the marks at 60, 120 and 180, with five seconds to
    // spare.
    ASSERT_EQ(Recorded().Size(), 3);
    EXPECT_FALSE(Shown("MenuResources/Charts/Chart0/Empty"));
    const engine::LineChart& credit = Chart("MenuResources/Charts/Chart0");
    EXPECT_EQ(credit.span, 60);
    EXPECT_EQ(credit.lines.at(0).values, Recorded().Last(History::Credit, 60));
    // Samples are counted from the oldest, so index 2 is the newest of the three.
    const float last = Recorded().Value(History::Credit, 2);
    EXPECT_EQ(TextOf("MenuResources/Charts/Chart0/Now"), Labels::Get("CHART_LATEST", Format::Number(last, "#,#")));
    EXPECT_EQ(TextOf("MenuResources/Charts/Chart0/Title"), Labels::Get("Credits"));
    // The change per minute: one fewer than the samples.
    const std::vector<float> change = Chart("MenuResources/Charts/Chart1").lines.at(0).values;
    ASSERT_EQ(change.size(), 2u);
    // Three samples give two changes, and the second is sample 2 less sample 1.
    EXPECT_EQ(change[1], last - Recorded().Value(History::Credit, 1));
    const engine::LineChart& workers = Chart("MenuResources/Charts/Chart2");
    // The count is asserted before the second line is indexed. The workers recorded are that
    // second line.
    ASSERT_EQ(workers.lines.size(), 2u);
    EXPECT_EQ(workers.lines[1].values, Recorded().Last(History::Workers, 60));
    EXPECT_EQ(Chart("MenuResources/Charts/Chart3").lines.at(0).values, Recorded().Last(History::Happiness, 60));

    EXPECT_EQ(TextOf("MenuResources/Charts/Chart0/From"), Labels::Get("CHART_HOUR_AGO"));
    TapNode("MenuResources/btnDay");
    // The other tab changes the span in place from 60 samples to the full capacity and leaves the
    // charts open. Only a tap on the tab already lit closes them.
    EXPECT_EQ(Chart("MenuResources/Charts/Chart0").span, History::kCapacity);
    EXPECT_EQ(TextOf("MenuResources/Charts/Chart0/From"), Labels::Get("CHART_DAY_AGO"));
    EXPECT_TRUE(Shown("MenuResources/Charts"));
    TapNode("MenuResources/btnDay");  // the lit tab: the rows again
    EXPECT_FALSE(Shown("MenuResources/Charts"));
    EXPECT_TRUE(Shown("MenuResources/Row0"));
}

TEST_F(HistoryChartsTest, AResourceDetailChartsItsStockProductionAndConsumption) {
    Run("wait 125\nopen Resources\n");
    // 125 seconds pass two minute marks, at 60 and 120.
    ASSERT_EQ(Recorded().Size(), 2);
    TapNode("MenuResources/Row4/Button");  // concrete, which has a chain picture
    EXPECT_TRUE(Shown("MenuResourceDetail/ProdViewConcrete"));
    EXPECT_FALSE(Shown("MenuResourceDetail/Charts"));

    TapNode("MenuResourceDetail/btnHour");
    EXPECT_TRUE(Shown("MenuResourceDetail/Charts"));
    // The charts and the chain picture share the panel, so showing one must hide the other.
    EXPECT_FALSE(Shown("MenuResourceDetail/ProdViewConcrete"));
    using F = History::Figure;
    EXPECT_EQ(Chart("MenuResourceDetail/ChartStock").lines.at(0).values,
              Recorded().Last(History::SeriesOf(R::Concrete, F::Stored), 60));
    const engine::LineChart& flow = Chart("MenuResourceDetail/ChartFlow");
    ASSERT_EQ(flow.lines.size(), 2u);
    EXPECT_EQ(flow.lines[0].values, Recorded().Last(History::SeriesOf(R::Concrete, F::Production), 60));
    EXPECT_EQ(flow.lines[1].values, Recorded().Last(History::SeriesOf(R::Concrete, F::Consumption), 60));
    // The comparisons above would also hold for two empty lists. The count proves that both
    // samples are there.
    EXPECT_EQ(flow.lines[1].values.size(), 2u);

    TapNode("MenuResourceDetail/btnHour");
    EXPECT_FALSE(Shown("MenuResourceDetail/Charts"));
    EXPECT_TRUE(Shown("MenuResourceDetail/ProdViewConcrete"));
}

}  // namespace
