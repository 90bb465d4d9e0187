/*
 * Runs the shared baker over the jobs that PlanCharacters plans.
 */
#include "bake/characters/character_jobs.h"

int main(int argc, char** argv) { return Tavo::Bake::BakerMain(argc, argv, Tavo::Bake::PlanCharacters); }
