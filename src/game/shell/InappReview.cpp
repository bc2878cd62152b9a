/*
 * Turns a rating request into one analytics event through Analytics::LogFirebase.
 */
#include "game/shell/InappReview.h"

#include "game/shell/Analytics.h"

void InappReview::Show() {
  Analytics::LogFirebase(NameOf(FB_EVENT::prompt_ratings));
}
