// SPDX-License-Identifier: MIT
#include "jobcategory.h"

std::optional<JobCategory> jobCategoryAt(int index)
{
    // Indices past the last enumerator yield no category rather than an out-of-range enum value.
    if (index < 0 || index >= JobCategoryCount)
        return std::nullopt;
    return JobCategory(index);
}

bool asksComputerSkills(JobCategory category)
{
    // Listing every enumerator without a default lets compilers warn when a new category goes
    // unhandled.
    switch (category) {
    case JobCategory::Software:
    case JobCategory::MarketingDesign:
        return true;
    case JobCategory::ForeignTrade:
    case JobCategory::Administration:
    case JobCategory::Service:
        break;
    }
    return false;
}
