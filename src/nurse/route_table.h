#pragma once
// The nurse's walks between the cupboard, the two diagnostic chairs and the two beds:
// every step of every route, in the order walked. One row per step, so that a step's
// path, time, looks and successor are written once; the nurse class, its step table and
// its named operations are all generated from these rows.
//
// X(route, step, path, reversed, seconds, animation set, flip, draw order, next step)
//   flip: 1 true, 0 false, -1 unchanged; draw order: 2, or -1 unchanged.
//   The first row of each route is the step that the orders start.
#define NURSE_ROUTE_STEPS(X)                                                                                   \
  X(1, nurseAlmiraMovement, "D1-1", false, 0.3f, "nurseFront", -1, -1, for2)                                   \
  X(1, for2, "D1-2", false, 0.7f, "side_0", 1, -1, for3)                                                       \
  X(1, for3, "D1-3", false, 0.3f, "nurseBack_0", -1, -1, spControl)                                            \
  X(2, nurseReverseAlmiraMovement, "D1-3", true, 0.3f, "nurseFront", -1, 2, for2back)                          \
  X(2, for2back, "D1-2", true, 0.7f, "side_0", 0, 2, for1back)                                                 \
  X(2, for1back, "D1-1", true, 0.3f, "nurseBack_0", -1, -1, chairTreatment)                                    \
  X(3, Chair2toAlmiraMovement, "D2-1", false, 0.3f, "nurseFront", -1, -1, nextfor2)                            \
  X(3, nextfor2, "D2-2", false, 0.7f, "side_0", 1, -1, nextfor3)                                               \
  X(3, nextfor3, "D2-3", false, 0.3f, "nurseBack_0", -1, -1, spControl2)                                       \
  X(4, almeeratochair2, "D2-3", true, 0.3f, "nurseFront", -1, 2, chair2back)                                   \
  X(4, chair2back, "D2-2", true, 0.7f, "side_0", 0, 2, chair2back2)                                            \
  X(4, chair2back2, "D2-1", true, 0.3f, "nurseBack_0", -1, -1, chair2Treatment)                                \
  X(5, CHAIR1toCHAIR2, "CH1-1", false, 0.4f, "nurseFront", -1, -1, CHAIR2next)                                 \
  X(5, CHAIR2next, "CH1-2", false, 0.6f, "side_0", 0, -1, CHAIR3next)                                          \
  X(5, CHAIR3next, "CH1-3", false, 0.4f, "nurseBack_0", -1, -1, chairshift1)                                   \
  X(6, CHAIR2toCHAIR1, "CH1-3", true, 0.4f, "nurseFront", -1, -1, CHAIR1next)                                  \
  X(6, CHAIR1next, "CH1-2", true, 0.6f, "side_0", 1, -1, CHAIR11next)                                          \
  X(6, CHAIR11next, "CH1-1", true, 0.4f, "nurseBack_0", -1, -1, chair1shift1)                                  \
  X(7, Chair1ToBed1, "D1-bed1Front", false, 1.0f, "nurseFront", -1, -1, twobed)                                \
  X(7, twobed, "D1-bed1side", false, 1.0f, "side_0", 0, -1, threebed)                                          \
  X(7, threebed, "D1-bed1back", false, 1.0f, "nurseBack_0", -1, -1, Treatmentbed1)                             \
  X(8, Bed1toChair1, "D1-bed1back", true, 0.5f, "nurseFront", 1, -1, twochair)                                 \
  X(8, twochair, "D1-bed1side", true, 0.5f, "side_0", -1, -1, threechair)                                      \
  X(8, threechair, "D1-bed1Front", true, 0.5f, "nurseBack_0", 1, -1, bed1tochair1final)                        \
  X(9, Chair1ToBed2, "D1-bed2Front", false, 1.0f, "nurseFront", -1, -1, twobed2)                               \
  X(9, twobed2, "D1-bed2side", false, 1.0f, "side_0", 0, -1, threebed_2)                                       \
  X(9, threebed_2, "D1-bed2back", false, 1.0f, "nurseBack_0", -1, -1, Treatmentbed2)                           \
  X(10, Bed2toChair1, "D1-bed2back", true, 0.5f, "nurseFront", -1, -1, twochair2)                              \
  X(10, twochair2, "D1-bed2side", true, 0.5f, "side_0", 1, 2, threechair2)                                     \
  X(10, threechair2, "D1-bed2Front", true, 0.5f, "nurseBack_0", 1, -1, bed2tochair1final2)                     \
  X(11, Chair2ToBed1, "D2-bed1Front", false, 1.0f, "nurseFront", -1, -1, chair2twobed)                         \
  X(11, chair2twobed, "D2-bed1side", false, 1.0f, "side_0", 0, -1, chair2threebed)                             \
  X(11, chair2threebed, "D2-bed1back", false, 1.0f, "nurseBack_0", -1, -1, chair2Treatmentbed1)                \
  X(12, Bed1toChair2, "D2-bed1back", true, 0.5f, "nurseFront", 1, -1, chair2)                                  \
  X(12, chair2, "D2-bed1side", true, 0.5f, "side_0", -1, -1, mychair2)                                         \
  X(12, mychair2, "D2-bed1Front", true, 0.5f, "nurseBack_0", 1, -1, bed1tochair2final)                         \
  X(13, Chair2ToBed2, "D2-bed2Front", false, 1.0f, "nurseFront", -1, -1, Chair2bed2)                           \
  X(13, Chair2bed2, "D2-bed2side", false, 1.0f, "side_0", 0, -1, c2threebed_2)                                 \
  X(13, c2threebed_2, "D2-bed2back", false, 1.0f, "nurseBack_0", -1, -1, c2Treatmentbed2)                      \
  X(14, Bed2toChair2, "D2-bed2back", true, 0.5f, "nurseFront", -1, -1, ch2twochair2)                           \
  X(14, ch2twochair2, "D2-bed2side", true, 0.5f, "side_0", 1, 2, ch2threechair2)                               \
  X(14, ch2threechair2, "D2-bed2Front", true, 0.5f, "nurseBack_0", 1, -1, bed2tochair2final2)                  \
  X(15, AlmiraToBed1, "almiraToBed1Front", false, 0.5f, "nurseFront", -1, -1, Almiratwo)                       \
  X(15, Almiratwo, "almiraToBed1side", false, 2.0f, "side_0", 0, -1, Almirathree)                              \
  X(15, Almirathree, "almiraToBed1Back", false, 0.5f, "nurseBack_0", -1, -1, almirafinal)                      \
  X(16, AlmiraToBed1Back, "almiraToBed1Back", true, 0.5f, "nurseFront", -1, -1, Almiratwoback)                 \
  X(16, Almiratwoback, "almiraToBed1side", true, 2.0f, "side_0", 1, 2, AlmirathreeBack)                        \
  X(16, AlmirathreeBack, "almiraToBed1Front", true, 0.5f, "nurseBack_0", -1, -1, AlmirafourBackfinal)          \
  X(17, AlmiraToBed2, "almiraToBed2Front", false, 0.5f, "nurseFront", -1, -1, Bedtwo)                          \
  X(17, Bedtwo, "almiraToBed2side", false, 2.0f, "side_0", 0, -1, Almirathree2)                                \
  X(17, Almirathree2, "almiraToBed2Back", false, 0.5f, "nurseBack_0", -1, -1, almirafinal2)                    \
  X(18, AlmiraToBed2Back, "almiraToBed2Back", true, 0.5f, "nurseFront", 0, -1, AlmirathreeBack2)               \
  X(18, AlmirathreeBack2, "almiraToBed2side", true, 2.0f, "side_0", 1, -1, AlmirafourBack2)                    \
  X(18, AlmirafourBack2, "almiraToBed2Front", true, 0.5f, "nurseBack_0", -1, -1, AlmirafourBackfinal2)         \
  X(19, Bed1toBed2, "bed1-bed2", false, 1.0f, "side_0", 1, -1, bedshift1)                                      \
  X(20, Bed2toBed1, "bed1-bed2", true, 1.0f, "side_0", 0, -1, bedshift2)

// The steps that end a route: where she now stands (position code), whether her animator
// is switched off, and what she hands over to.
//
// X(step, position code, animator off, hand-over)
#define NURSE_ARRIVAL_STEPS(X)                  \
  X(spControl, 1, true, Cupboard)               \
  X(spControl2, 1, true, Cupboard)              \
  X(AlmirafourBackfinal, 1, true, Cupboard)     \
  X(AlmirafourBackfinal2, 1, true, Cupboard)    \
  X(chairTreatment, 0, false, Chair1)           \
  X(bed1tochair1final, 0, true, Chair1)         \
  X(bed2tochair1final2, 0, true, Chair1)        \
  X(chair1shift1, 0, true, Chair1)              \
  X(chair2Treatment, 4, false, Chair2)          \
  X(chairshift1, 4, true, Chair2)               \
  X(bed1tochair2final, 4, true, Chair2)         \
  X(bed2tochair2final2, 4, true, Chair2)        \
  X(almirafinal, 2, true, Bed1)                 \
  X(Treatmentbed1, 2, true, Bed1)               \
  X(chair2Treatmentbed1, 2, true, Bed1)         \
  X(bedshift2, 2, true, Bed1)                   \
  X(almirafinal2, 3, true, Bed2)                \
  X(Treatmentbed2, 3, true, Bed2)               \
  X(c2Treatmentbed2, 3, true, Bed2)             \
  X(bedshift1, 3, true, Bed2)
