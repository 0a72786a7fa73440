// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// The kinds of job the wizard writes for, in the order the job step offers
// them. A run without a category (never chosen, or the job step cancelled)
// holds an empty std::optional<JobCategory>.
enum class JobCategory {
    ForeignTrade,
    Software,
    Administration,
    MarketingDesign,
    Service,
};

inline constexpr int JobCategoryCount = 5;

// The category at position index of the job step's options; none outside 0..4.
std::optional<JobCategory> jobCategoryAt(int index);

// Its position among the job step's options, 0..4.
constexpr int indexOf(JobCategory category)
{
    return int(category);
}

// Whether the professional step of the category asks for computer skills;
// the other categories ask for languages.
bool asksComputerSkills(JobCategory category);
