/*
 * The reporters are empty: ReportToFirebase forwards to ReportToAppMetric, which discards the
 * name, and LevelProgress ignores its index.
 */
#include "services/AnalyticsService.h"

namespace game {

void AnalyticsService::ReportToFirebase(std::string_view eventName) { ReportToAppMetric(eventName); }

void AnalyticsService::ReportToAppMetric(std::string_view) {}

void AnalyticsService::LevelProgress(int) {}

}  // namespace game
