#pragma once

#include "sandbox/rules/Win.h"

namespace sandbox {

/// The ids of the scoring combinations (cước). The last five each begin a run of ids for 1, 2, ... times.
enum Combination : int {
    kXuong = 1,
    kThong = 2,
    kChi = 3,
    kThienU = 4,
    kDiaU = 5,
    kUBon = 9,
    kBachThu = 11,
    kBachThuChi = 13,
    kBachDinh = 14,
    kTamDo = 15,
    kKinhTuChi = 16,
    kThapThanh = 17,
    kHoaRoiCuaPhat = 18,
    kNhaLauXeHoi = 19,
    kCaLoiSanDinh = 20,
    kNguOngBatCa = 21,
    kCaNhayDauThuyen = 22,
    kChuaDoNatHoa = 23,
    kThienY = 24,
    kChiuU = 25,
    kTom = 26,
    kLeo = 30,
    kChiu = 34,
    kThienKhai = 38,
    kAnBon = 43,
};

using Combinations = std::vector<int>;

/// An id taken apart: the first id of its run, and how many times it counts.
struct Repeat {
    int first = 0;
    int times = 0;
};

/// Nothing for a number that is no combination.
std::optional<Repeat> repeatOf(int id);

/// Everything a winning hand may declare, in ascending order.
Combinations combinationsOf(const Win& win);

/// The highest điểm plus the dịch of all the others.
int pointsOf(const Combinations& ids);

/// How many gà ("chickens") they make; a win with any takes the pot.
int gaOf(const Combinations& ids);

}  // namespace sandbox
