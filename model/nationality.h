#pragma once

// The keyboard nationality: the keyboard the Key Selector and the map draw and
// the language of the key names. The settings file stores it as a number and
// may hold one that is none of these three; such a value is carried as it is
// (static_cast), so it is written back unchanged.
enum class Nationality : int { US = 0, UK = 1, German = 2 };

// US or UK: English key names and texts.
constexpr bool isEnglish(Nationality nationality)
{
    return nationality == Nationality::US || nationality == Nationality::UK;
}

// One of the three nationalities the program knows.
constexpr bool isKnown(Nationality nationality)
{
    return isEnglish(nationality) || nationality == Nationality::German;
}

// The index of a known nationality into a {US, UK, German} table; US for any
// other, whose keyboard the program draws then.
constexpr int tableIndex(Nationality nationality)
{
    return isKnown(nationality) ? static_cast<int>(nationality) : 0;
}
