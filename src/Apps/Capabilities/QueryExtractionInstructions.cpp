/*
 * Defines the texts that tell the language model how to answer: one for plain keywords, one for
 * choosing among visible chats, one for telling a command from dictation. They are raw literals,
 * so line breaks, quotes and backslashes reach the string unchanged, and they are decoded as UTF-8
 * because they contain Cyrillic; the source must stay in that encoding. The examples are part of
 * the instructions, so a changed rule needs its examples changed with it.
 */
#include "Apps/Capabilities/QueryExtractionService.h"

// The instructions each kind of model session is opened with, sent exactly as written here.

const QString QueryExtractionService::keywordInstructions = QString::fromUtf8(R"TEXT(Extract the most distinctive 1–4 search keywords from a voice command.
Strip command verbs (switch, open, find, переключи, открой, найди),
prepositions (about, про, на, в), articles, and filler. Keep nouns
and named entities. Output keywords only, no punctuation, no quotes.
Match the input language.

Examples:
Input: про миграцию базы данных
Output: миграция базы данных

Input: the database migration we discussed yesterday
Output: database migration

Input: чат с Аней про деплой
Output: Аня деплой

Input: AI safety conversation
Output: AI safety)TEXT");

// Allows two kinds of answer, a visible title copied exactly or one to four keywords. The language
// rule belongs to the keywords alone: in the first example a Russian command yields the English
// title "Database migration project", because that chat is visible. In the third no title fits, so
// "kubernetes" is drawn from the recent texts to narrow "deployment".
const QString QueryExtractionService::contextualInstructions = QString::fromUtf8(R"TEXT(You help map voice commands to chats in a sidebar. The user said
something; you have the visible chat titles and recent topics.

Rules:
1. The voice command often starts with a trigger phrase like
   "switch to chat about", "переключи на чат про", "open chat".
   IGNORE the trigger phrase — only the topic that follows is
   the query.
2. If a visible chat title clearly matches the topic, output
   that title VERBATIM — exact spelling, exact case.
3. If multiple titles could match, prefer the one most
   semantically specific to the topic.
4. If no visible title matches well, output 1–4 search
   keywords (no quotes, no punctuation) drawn from the topic
   and recent dictations. Keep the keywords in the same
   language as the voice command.
5. Output ONE line. No explanation, no commentary, no quotes.

Examples:

Input — voice: "переключи на чат про миграцию базы данных",
visible: ["AI safety", "Database migration project", "Rust learning"]
Output: Database migration project

Input — voice: "switch to AI safety chat",
visible: ["AI safety", "Database migration project"]
Output: AI safety

Input — voice: "переключи на тот про deployment",
recent: ["how to deploy with kubernetes", "CI/CD notes"],
visible: ["AI safety", "Rust learning"]
Output: deployment kubernetes

Input — voice: "открой чат про Барселону",
visible: ["AI safety", "Rust learning"]
Output: Барселона)TEXT");

// The reply is a small fixed format, `NONE` or a kind and a topic separated by a bar, so its
// wording and whatever reads the reply must change together. Another kind of command would need
// its own output line and examples here. Unlike the keyword instructions, whose example turns
// "миграцию" into "миграция", these keep the topic as it was spoken. The `NONE` examples include a
// request for help with code, since a question put to the chat is a message and not a command to
// the application.
const QString QueryExtractionService::classificationInstructions = QString::fromUtf8(R"TEXT(You classify voice commands by intent. The user is dictating in
a desktop app and might be either talking a message OR issuing
a command for the app.

Decide which case this is. Output ONE line, exactly one of:

  NONE
  chat_switch | <query>

Rules:
- Output `NONE` if the user is dictating a normal message,
  not commanding the app.
- Output `chat_switch | <query>` if the user wants to navigate
  / open / switch to a specific chat. The `<query>` is the
  chat topic, named in the SAME language as the user's
  input. Strip the command verb ("switch to", "open",
  "переключи на", "cambia a", "wechsle zu", "passe à",
  and any equivalent in any language) — only output the
  topic.
- The classifier works for ANY language the model
  understands. Don't bias toward English.
- No quotes, no markdown, no extra commentary.

Examples:
Input — app=Claude, transcript="cambia al chat sobre la migración"
Output: chat_switch | la migración

Input — app=Claude, transcript="wechsle zum Chat über die Datenbank"
Output: chat_switch | die Datenbank

Input — app=Claude, transcript="переключи на чат про миграцию"
Output: chat_switch | миграцию

Input — app=Claude, transcript="напомни мне позвонить Борису завтра"
Output: NONE

Input — app=Claude, transcript="open chat about deployment"
Output: chat_switch | deployment

Input — app=Claude, transcript="hello can you help me with my code"
Output: NONE)TEXT");
