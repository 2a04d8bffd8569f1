#pragma once

#include "ToolText.h"

// Every text talmir-convert prints, in Russian (the default) and English.
namespace ConvertTexts {

// Why a question is skipped. Each follows "line N: question skipped: ".
inline constexpr ToolText NoAnswers{u"у вопроса нет ответов", u"the question has no answers"};
inline constexpr ToolText NoKeyLine{u"нет строки «ANSWER: буква» с правильным ответом",
                                    u"no \"ANSWER: letter\" line names the right answer"};
inline constexpr ToolText KeyWithoutQuestion{u"строка ANSWER: без вопроса перед ней",
                                             u"an ANSWER: line with no question before it"};
inline constexpr ToolText KeyNamesNoAnswer{u"в строке ANSWER: буква «%1», а такого ответа у вопроса нет",
                                           u"the ANSWER: line names «%1», but the question has no such answer"};
inline constexpr ToolText AnswerLetterOutOfOrder{
    u"буква ответа «%1» не по порядку: ответы обозначают по порядку буквами A, B, C, D, E или А, В, С, Д, Е",
    u"the answer letter «%1» is out of order: answers are lettered A, B, C, D, E or А, В, С, Д, Е in turn"};
inline constexpr ToolText GiftTitleNotClosed{u"название «::» не закрыто вторым «::»",
                                             u"the title's \"::\" is not closed by a second \"::\""};
inline constexpr ToolText GiftNoAnswers{u"нет ответов в фигурных скобках { }", u"no answers in braces { }"};
inline constexpr ToolText GiftNotClosed{u"фигурная скобка { не закрыта", u"the brace { is not closed"};
inline constexpr ToolText GiftSeveralAnswerBlocks{u"больше одной пары скобок с ответами",
                                                  u"more than one pair of braces with answers"};
inline constexpr ToolText GiftEssay{u"эссе (пустые скобки { })", u"an essay (empty braces { })"};
inline constexpr ToolText GiftNumerical{u"числовой вопрос ({#...})", u"a numerical question ({#...})"};
inline constexpr ToolText GiftTrueFalse{u"вопрос «верно или неверно» ({T} или {F})",
                                        u"a true/false question ({T} or {F})"};
inline constexpr ToolText GiftMatching{u"вопрос на сопоставление (->)", u"a matching question (->)"};
inline constexpr ToolText GiftWeights{u"ответы с весами в процентах (%...%)",
                                      u"answers with percent weights (%...%)"};
inline constexpr ToolText GiftShortAnswer{u"вопрос с кратким ответом (все ответы с =)",
                                          u"a short-answer question (every answer with =)"};
inline constexpr ToolText GiftNoRightAnswer{u"нет правильного ответа (=)", u"no right answer (=)"};
inline constexpr ToolText GiftSeveralRight{u"несколько правильных ответов (=)", u"several right answers (=)"};
inline constexpr ToolText GiftNotChoice{u"в скобках не ответы вида =правильный ~неправильный",
                                        u"the braces do not hold answers like =right ~wrong"};

} // namespace ConvertTexts
