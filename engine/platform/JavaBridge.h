#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A static Java method, named as JNI names it: "java/lang/System", "gc", "()V".
struct JavaMethod {
    std::string className;
    std::string name;
    std::string signature;
};

/// Texts are ordinary UTF-8.
using JavaArgument = std::variant<std::int32_t, std::string>;

/// The way to the application's Java side, or to whatever stands in for it.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Looks the method up and calls it. The result is the text it returns; empty when it returns
    /// nothing, throws or does not exist.
    virtual std::string callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) = 0;
};

}  // namespace engine
