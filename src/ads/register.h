/*
 * Declares the one call that registers the advert scripts.
 */
#pragma once
void registerAdScripts();
