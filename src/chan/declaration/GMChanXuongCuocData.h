#pragma once

#include <string>

namespace vedo {

/// A scoring combination with its texts looked up.
struct GMChanXuongCuocData {
    GMChanXuongCuocData(int combinationId, std::string caption, std::string description)
        : id(combinationId), name(std::move(caption)), desc(std::move(description)) {}
    GMChanXuongCuocData(int combinationId, const std::string& text)
        : GMChanXuongCuocData(combinationId, text, text) {}

    int id;
    std::string name;
    std::string desc;
};

}  // namespace vedo
