/*
 * Keeps the scoring combinations in one constant table and hands it out as a view. The declaration
 * panel copies it into a map by id and takes the texts of its buttons from there.
 */
#include "chan/declaration/Combinations.h"

namespace vedo {
namespace {

// The ids have gaps (6, 7, 8, 10 and 12 are absent), so an id is not a position: 9 stands in the
// sixth row. Rows that share a caption are the counts of one combination, such as 26 to 29, and
// share one button. The panel fetches the ids of its columns with at(), which throws if a row they
// name is gone; 24 and 42 are in no column and serve lookups by id.
constexpr Combination kCombinations[] = {
    {1, "chan_xuongcuoc_xuong", "chan_xuongcuoc_xuong"},
    {2, "chan_xuongcuoc_thong", "chan_xuongcuoc_thong"},
    {3, "chan_xuongcuoc_chi", "chan_xuongcuoc_chi"},
    {4, "chan_xuongcuoc_thienu", "chan_xuongcuoc_thienu"},
    {5, "chan_xuongcuoc_diau", "chan_xuongcuoc_diau"},
    {9, "chan_xuongcuoc_ubon", "chan_xuongcuoc_ubon"},
    {11, "chan_xuongcuoc_bachthu", "chan_xuongcuoc_bachthu"},
    {13, "chan_xuongcuoc_bachthuchi", "chan_xuongcuoc_bachthuchi"},
    {14, "chan_xuongcuoc_bachdinh", "chan_xuongcuoc_bachdinh"},
    {15, "chan_xuongcuoc_tamdo", "chan_xuongcuoc_tamdo"},
    {16, "chan_xuongcuoc_kinhtuchi", "chan_xuongcuoc_kinhtuchi"},
    {17, "chan_xuongcuoc_thapthanh", "chan_xuongcuoc_thapthanh"},
    {18, "chan_xuongcuoc_hoaroicuaphat", "chan_xuongcuoc_hoaroicuaphat"},
    {19, "chan_xuongcuoc_nhalauxehoi", "chan_xuongcuoc_nhalauxehoi_show"},
    {20, "chan_xuongcuoc_caloisandinh", "chan_xuongcuoc_caloisandinh"},
    {21, "chan_xuongcuoc_nguongbatca", "chan_xuongcuoc_nguongbatca"},
    {22, "chan_xuongcuoc_canhaydauthuyen", "chan_xuongcuoc_canhaydauthuyen"},
    {23, "chan_xuongcuoc_chuadonathoa", "chan_xuongcuoc_chuadonathoa"},
    {24, "chan_xuongcuoc_thieny", "chan_xuongcuoc_thieny"},
    {25, "chan_xuongcuoc_chiuu", "chan_xuongcuoc_chiuu"},
    {26, "chan_xuongcuoc_tom", "chan_xuongcuoc_tom1"},
    {27, "chan_xuongcuoc_tom", "chan_xuongcuoc_tom2"},
    {28, "chan_xuongcuoc_tom", "chan_xuongcuoc_tom3"},
    {29, "chan_xuongcuoc_tom", "chan_xuongcuoc_tom4"},
    {30, "chan_xuongcuoc_leo", "chan_xuongcuoc_leo1"},
    {31, "chan_xuongcuoc_leo", "chan_xuongcuoc_leo2"},
    {32, "chan_xuongcuoc_leo", "chan_xuongcuoc_leo3"},
    {33, "chan_xuongcuoc_leo", "chan_xuongcuoc_leo4"},
    {34, "chan_xuongcuoc_chiu", "chan_xuongcuoc_chiu1"},
    {35, "chan_xuongcuoc_chiu", "chan_xuongcuoc_chiu2"},
    {36, "chan_xuongcuoc_chiu", "chan_xuongcuoc_chiu3"},
    {37, "chan_xuongcuoc_chiu", "chan_xuongcuoc_chiu4"},
    {38, "chan_xuongcuoc_thienkhai", "chan_xuongcuoc_thienkhai1"},
    {39, "chan_xuongcuoc_thienkhai", "chan_xuongcuoc_thienkhai2"},
    {40, "chan_xuongcuoc_thienkhai", "chan_xuongcuoc_thienkhai3"},
    {41, "chan_xuongcuoc_thienkhai", "chan_xuongcuoc_thienkhai4"},
    {42, "chan_xuongcuoc_thienkhai", "chan_xuongcuoc_thienkhai5"},
    {43, "chan_xuongcuoc_bon", "chan_xuongcuoc_bon1"},
    {44, "chan_xuongcuoc_bon", "chan_xuongcuoc_bon2"},
    {45, "chan_xuongcuoc_bon", "chan_xuongcuoc_bon3"},
    {46, "chan_xuongcuoc_bon", "chan_xuongcuoc_bon4"},
};

}  // namespace

// The view points at static storage, so it stays valid for the whole run, and its length follows
// the table.
std::span<const Combination> allCombinations() {
    return kCombinations;
}

}  // namespace vedo
