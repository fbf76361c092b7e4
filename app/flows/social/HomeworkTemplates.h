#pragma once

// The homework list's templates under "Templates/Homework/": section headers, rows and the update warning.
void registerHomeworkTemplates();

// The pictures of the rows and the section arrows.
namespace homeworkIcons {
inline constexpr char32_t assessment = 0xE85D;
inline constexpr char32_t lesson = 0xE80C;
inline constexpr char32_t game = 0xE338;
inline constexpr char32_t customLesson = 0xE150;
inline constexpr char32_t incomplete = 0xE8B5;
inline constexpr char32_t overdue = 0xE000;
inline constexpr char32_t arrowOpen = 0xE5CE;
inline constexpr char32_t arrowCollapsed = 0xE5CF;
}  // namespace homeworkIcons
