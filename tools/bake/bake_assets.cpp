/*
 * Runs the shared baker over the jobs that PlanAssets plans.
 */
#include "bake/assets/asset_jobs.h"

int main(int argc, char** argv) { return Tavo::Bake::BakerMain(argc, argv, Tavo::Bake::PlanAssets); }
