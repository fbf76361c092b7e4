/*
 * Declares the call that makes the wire game's templates available.
 */
#pragma once

void registerSparkyTemplates();
