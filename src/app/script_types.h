#pragma once
// Makes every script class of the game known to scene data, and every class-wide field
// known to the reset that starts a fresh run.
void registerGameScripts();
