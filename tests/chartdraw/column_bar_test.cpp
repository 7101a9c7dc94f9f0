// Column and bar charts, flat and 3D, with the faces that make a bar a box.

#include "plot_fixture.h"

using namespace chartdraw_test;

namespace {

// ------------------------------------------------------------------ column chart

// The score history's chart: one data column, 3D, on the plot (100, 50)
// 400 by 200.
TEST(ColumnChart, ThreeDSingleColumnStandsOnTheFrontOfTheBox) {
  Plot p;
  p.Rows({{50}, {100}, {25}, {75}});
  platform::Group2DPtr g = p.Draw(10);
  // Per value: bar, top face, side face, value label, row title.
  ASSERT_EQ(Kinds(g), "BFFTTBFFTTBFFTTBFFTT");

  const double upper[] = {160, 50, 215, 105};
  const char* labels[] = {"50", "100", "25", "75"};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    auto bar = At<platform::RoundRectShape>(g, 5 * j);
    EXPECT_EQ(bar->Width, 90);
    EXPECT_NEAR(bar->X, 125 + 100 * j, 1e-9);
    EXPECT_NEAR(bar->Y + bar->Height / 2, 270, 1e-3);  // lower edge
    EXPECT_NEAR(bar->Y - bar->Height / 2, upper[j], 1e-3);
    EXPECT_EQ(bar->FillColor, RowColour(j));
    EXPECT_EQ(bar->BorderColor, RGB(1, 2, 3));
    auto label = At<platform::StringShape>(g, 5 * j + 3);
    EXPECT_EQ(label->Text, labels[j]);
    ExpectAt(*label, bar->X, upper[j] + 20);
    auto title = At<platform::StringShape>(g, 5 * j + 4);
    EXPECT_EQ(title->Text, "R" + std::to_string(j + 1));
    ExpectAt(*title, 100 + 100 * j + 50 - 30, 270 + 20);
  }
  // The tallest bar reaches the plot's top; its faces recede 10 right, 12 up.
  ExpectPoints(At<platform::FigureShape>(g, 6)->Points(), {{180, 50}, {190, 38}, {280, 38}, {270, 50}});
  ExpectPoints(At<platform::FigureShape>(g, 7)->Points(), {{270, 50}, {280, 38}, {280, 258}, {270, 270}});
}

TEST(ColumnChart, FacesTakeShadesOfTheBarAndOnlyTheTopItsOpacity) {
  Plot p;
  p.Rows({{50}, {-20}});
  p.graph.Style->FillTransparent = 50;
  platform::Group2DPtr g = p.Draw(10);
  auto bar = At<platform::RoundRectShape>(g, 0);
  auto top = At<platform::FigureShape>(g, 1);
  auto side = At<platform::FigureShape>(g, 2);
  EXPECT_EQ(bar->Fill, 50);
  EXPECT_EQ(top->FillColor, RGB(61, 112, 214));
  EXPECT_EQ(side->FillColor, RGB(0, 51, 153));  // -60 held to -51 by the red channel
  EXPECT_EQ(top->Fill, 50);
  EXPECT_EQ(side->Fill, 100);
  EXPECT_EQ(top->Border, 50);
  EXPECT_EQ(side->BorderColor, RGB(1, 2, 3));

  // A bar below zero hangs from the zero line; its faces take its absolute
  // height, as for a bar of the same size above zero.
  auto low = At<platform::RoundRectShape>(g, 5);
  ASSERT_LT(low->Height, 0);
  double left = low->X - low->Width / 2, topEdge = low->Y + low->Height / 2;  // Height < 0
  ExpectPoints(At<platform::FigureShape>(g, 6)->Points(),
               {{left, topEdge}, {left + 10, topEdge - 12}, {left + 190, topEdge - 12}, {left + 180, topEdge}});
}

TEST(ColumnChart, NegativeMinimumRaisesTheZeroLine) {
  // Flat, height 200, values 80 and -20: 2 pixels per unit, zero at y 210.
  Plot p;
  p.Rows({{80}, {-20}});
  platform::Group2DPtr g = p.Draw(1);
  ASSERT_EQ(Kinds(g), "BTTBTT");
  auto up = At<platform::RoundRectShape>(g, 0);
  auto down = At<platform::RoundRectShape>(g, 3);
  EXPECT_DOUBLE_EQ(up->Y - up->Height / 2, 50);
  EXPECT_DOUBLE_EQ(up->Y + up->Height / 2, 210);
  EXPECT_DOUBLE_EQ(down->Y + down->Height / 2, 210);  // hangs from the zero line
  EXPECT_DOUBLE_EQ(down->Y - down->Height / 2, 250);
  EXPECT_DOUBLE_EQ(At<platform::StringShape>(g, 4)->Y, 240);  // 10 above its lower end
  // Flat: each bar 90 % of its 200-wide slot, flush right.
  EXPECT_DOUBLE_EQ(up->X - up->Width / 2, 120);
  EXPECT_DOUBLE_EQ(down->X + down->Width / 2, 500);
}

TEST(ColumnChart, SeveralColumnsFormGroupsWithTitles) {
  Plot p;
  p.Rows({{10, 20}, {30, 40}});
  p.graph.Style->FillTransparent = 60;
  platform::Group2DPtr g = p.Draw(10);
  // Per column: two bars with faces and labels, then the column title.
  ASSERT_EQ(Kinds(g), "BFFTBFFTTBFFTBFFTT");
  // Groups of (400 - 20) / 2 = 190 with a 19 gap; slots of 85.5.
  auto second = At<platform::RoundRectShape>(g, 9);  // column 1, row 0
  EXPECT_NEAR(second->Width, 76.95, 1e-4);
  EXPECT_NEAR(second->X, 100 + 42.75 + 190 + 9.5 + 4.275 - 30, 1e-4);
  auto title = At<platform::StringShape>(g, 17);
  EXPECT_EQ(title->Text, "C2");
  ExpectAt(*title, 100 + 190 + 95 - 30, 270 + 20);
  EXPECT_EQ(title->Fill, 100);  // column titles keep the default opacity
  EXPECT_EQ(At<platform::StringShape>(g, 3)->Fill, 60);  // value labels take the plot's
}

TEST(ColumnChart, ShadowAndGradientLayers) {
  Plot p;
  p.Rows({{50}, {100}});
  p.graph.Style->Shadow = true;
  p.graph.Style->Gradient = true;
  platform::Group2DPtr g = p.Draw(10);
  std::string kinds = Kinds(g);
  // Ten shadow outlines, then the bar, placed after the 3D shift.
  ASSERT_EQ(kinds.substr(0, 11), "BBBBBBBBBBB");
  auto ring = At<platform::RoundRectShape>(g, 0);
  auto bar = At<platform::RoundRectShape>(g, 10);
  EXPECT_EQ(ring->X, int(bar->X) + 4);
  EXPECT_EQ(ring->Fill, 0);
  // The top face, one hatch line per pixel of the bar's width and one more,
  // the side face, the bar's own gradient lines, then its label and title.
  auto top = At<platform::FigureShape>(g, 11);
  ASSERT_EQ(top->Points().size(), 4u);
  for (int i = 12; i < 12 + 181; ++i) ASSERT_EQ(At<platform::FigureShape>(g, i)->Points().size(), 2u) << i;
  EXPECT_EQ(At<platform::FigureShape>(g, 12)->FillColor, top->FillColor);
  auto side = At<platform::FigureShape>(g, 12 + 181);
  EXPECT_EQ(side->Points().size(), 4u);
  EXPECT_EQ(side->FillColor, RGB(0, 51, 153));
  size_t label = kinds.find('T');
  ASSERT_NE(label, std::string::npos);
  EXPECT_GT(int(label), 12 + 181 + 1);
  EXPECT_EQ(At<platform::FigureShape>(g, 12 + 181 + 1)->FillColor, bar->FillColor);  // front gradient starts
}

// ------------------------------------------------------------------ bar chart

TEST(BarChart, FlatSingleColumnRunsFromTheBaseline) {
  Plot p;
  p.Rows({{50}, {100}, {25}, {75}});
  platform::Group2DPtr g = p.Draw(3);
  // The last row first: bar, label, row title.
  ASSERT_EQ(Kinds(g), "BTTBTTBTTBTT");
  const double right[] = {300, 500, 200, 400};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    int at = 3 * (3 - r);
    auto bar = At<platform::RoundRectShape>(g, at);
    EXPECT_EQ(bar->Height, 45);
    EXPECT_DOUBLE_EQ(bar->Y, 77.5 + 50 * r);
    EXPECT_DOUBLE_EQ(bar->X - bar->Width / 2, 100);
    EXPECT_DOUBLE_EQ(bar->X + bar->Width / 2, right[r]);
    EXPECT_EQ(bar->BorderColor, RGB(0, 0, 0));
    ExpectAt(*At<platform::StringShape>(g, at + 1), right[r] - 15, 97 + 50 * r);
    ExpectAt(*At<platform::StringShape>(g, at + 2), 75, 50 + 25 + 50 * r);
  }
}

TEST(BarChart, ThreeDSingleColumnGetsEndAndTopFaces) {
  Plot p;
  p.Rows({{50}, {100}, {25}, {75}});
  platform::Group2DPtr g = p.Draw(12);
  ASSERT_EQ(Kinds(g), "BFFTTBFFTTBFFTTBFFTT");
  // Row 1 (value 100) is the third bar drawn.
  auto bar = At<platform::RoundRectShape>(g, 10);
  EXPECT_NEAR(bar->X - bar->Width / 2, 70, 1e-3);
  EXPECT_NEAR(bar->X + bar->Width / 2, 500, 1e-3);
  EXPECT_DOUBLE_EQ(bar->Y - bar->Height / 2, 125);
  EXPECT_DOUBLE_EQ(bar->Y + bar->Height / 2, 170);
  ExpectPoints(At<platform::FigureShape>(g, 11)->Points(), {{500, 125}, {515, 110}, {515, 155}, {500, 170}});
  ExpectPoints(At<platform::FigureShape>(g, 12)->Points(), {{70, 125}, {85, 110}, {515, 110}, {500, 125}});
  EXPECT_EQ(At<platform::FigureShape>(g, 11)->FillColor, RGB(170, 30, 30));  // end: -30
  EXPECT_EQ(At<platform::FigureShape>(g, 12)->FillColor, RGB(210, 70, 70));  // top: +10
  ExpectAt(*At<platform::StringShape>(g, 13), 485, 167, 1e-3);
  ExpectAt(*At<platform::StringShape>(g, 14), 75 - 30, 50 + 75 + 20);
}

TEST(BarChart, SeveralColumnsIn3DMoveBarsButNotShadowsOrTitles) {
  Plot p;
  p.Rows({{10, 20}, {30, 40}});
  p.graph.Style->Shadow = true;
  platform::Group2DPtr g = p.Draw(12);
  // Groups of (200 - 15) / 2 = 92.5 with a gap of 9.25; slots of 41.625.
  // The first bar drawn is the last row's of the last column.
  auto ring = At<platform::RoundRectShape>(g, 0);
  auto bar = At<platform::RoundRectShape>(g, 10);
  EXPECT_EQ(bar->Width, 40 * 430 / 40.0);
  EXPECT_NEAR(bar->Y, 50 + 20.8125 + 92.5 + 4.625 + 41.625 + 2.08125 + 20 + 18.5, 1e-4);
  EXPECT_EQ(ring->Y, 231 + 4);  // from before the move
  auto titles = All<platform::StringShape>(g);
  std::vector<std::shared_ptr<platform::StringShape>> columnTitles;
  for (auto& t : titles)
    if (t->Text[0] == 'C') columnTitles.push_back(t);
  ASSERT_EQ(columnTitles.size(), 2u);
  EXPECT_EQ(columnTitles[0]->Text, "C2");  // the last column first
  ExpectAt(*columnTitles[0], 75 - 30, 50 + 92.5 + 46.25 + 20);
  EXPECT_DOUBLE_EQ(columnTitles[0]->Rotation, -1.57);
}

TEST(BarChart, NegativeValueRunsLeftOfTheMovedBaseline) {
  // Width 400 over the range -20 to 60: 5 pixels per unit, baseline at 200.
  Plot p;
  p.Rows({{60}, {-20}});
  platform::Group2DPtr g = p.Draw(3);
  auto neg = At<platform::RoundRectShape>(g, 0);
  EXPECT_DOUBLE_EQ(neg->X - std::fabs(neg->Width) / 2, 100);
  EXPECT_DOUBLE_EQ(neg->X + std::fabs(neg->Width) / 2, 200);
  EXPECT_DOUBLE_EQ(At<platform::StringShape>(g, 1)->X, 115);  // 15 right of its left end
  auto pos = At<platform::RoundRectShape>(g, 3);
  EXPECT_DOUBLE_EQ(pos->X - pos->Width / 2, 200);
  EXPECT_DOUBLE_EQ(pos->X + pos->Width / 2, 500);
}

}  // namespace
