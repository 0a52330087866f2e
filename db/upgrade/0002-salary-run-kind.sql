-- Whether the salary run's record was begun by a run of all the company's employees (1) or by a
-- run of one employee in a period without lines (0). A period whose record was begun by a
-- one-employee run holds only runs of single employees: a whole Generate of it says how many
-- employees have their salary instead of "already generated". Records kept before this step
-- count as whole runs, as they were taken until now.
ALTER TABLE `hr0910`.`hr_sal_run`
    ADD COLUMN IF NOT EXISTS `whole_run` TINYINT NOT NULL DEFAULT 1;
