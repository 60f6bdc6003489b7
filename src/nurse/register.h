/*
 * Declares the call that puts the nurse's scripts into the registry.
 */
#pragma once
void registerNurseScripts();
