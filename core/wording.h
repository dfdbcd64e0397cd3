#pragma once

// The words of a message for a person: a pattern written in Russian with
// %1 … %9 for what fills it, marked with translate() so that Qt Linguist's
// lupdate finds it. A face says it in its own language (session/words/words.h);
// the Russian is the message of the errors that carry one.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// The languages a face speaks.
enum class Language { Russian, English };

// A marked text: the context and the Russian of a message in the
// translation file.
struct Text {
    std::string_view Context;
    std::string_view Russian;
};

// The name lupdate looks for; it only marks the text.
constexpr Text translate(std::string_view context, std::string_view russian) { return {context, russian}; }

// `pattern` with %1 … %9 replaced by the arguments, as Qt's arg() fills
// the window's texts.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

struct Wording {
    Text Pattern;
    std::vector<std::string> Arguments;
};

std::string InRussian(const Wording& wording);

// 'text', as messages quote what a person wrote.
std::string Quoted(std::string_view text);

}  // namespace zelmar
