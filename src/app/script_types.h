#pragma once
// Makes every script class of the game known to scene data, and has each scene entered
// start a fresh mission play.
void registerGameScripts();
